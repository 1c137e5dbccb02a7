#pragma once

#include "platform/core/RuntimeError.h"
#include "platform/forms/Surface.h"
#include <QString>
#include <optional>
#include <vector>

// The day messages of a month, as the month view's message list and the printed month show them: per day
// the first holiday, then the birthdays in the birthday list's order, then the marks in the marks list's
// order, each with its colour.
struct DayMessage {
    QString text;
    platform::Color color = 0;
    int day = 0;
};

// How a holiday and a birthday are tied to the month: by their cell keys in the displayed year (the message
// list) or by their own date texts (the printout).
enum class DayMatch { ByCellKey, ByDateText };

// The day messages of month `month` (1-12) of the displayed year, read once for a walk through its days.
// addDay throws Type mismatch (13) for a field that is no number and Subscript out of range (9) for a mark
// outside the grid, at the first day whose messages need that field.
class MonthMessages {
public:
    MonthMessages(int month, DayMatch match);
    // Appends the messages of day `day`.
    void addDay(int day, std::vector<DayMessage>& messages) const;

private:
    struct Entry {
        bool inMonth = false;
        int day = 0;
        DayMessage message;
        std::optional<platform::RuntimeError> error; // the field that could not be read
    };
    template <class Reading> static void read(Entry& e, Reading reading);

    std::vector<Entry> holidays_, birthdays_, marks_;
};

// The fields of a marks line "MM:CC:RR:colour". Each throws as above.
int MarkLineMonthIndex(const QString& line);
int MarkLineColumn(const QString& line);
int MarkLineRow(const QString& line);
platform::Color MarkLineColor(const QString& line);
