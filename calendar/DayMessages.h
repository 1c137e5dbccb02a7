#pragma once

#include "platform/forms/Surface.h"
#include <QString>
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

// Appends the messages of day `day` of month `month` (1-12) of the displayed year. Throws Type mismatch
// (13) for a field that is no number and Subscript out of range (9) for a mark outside the grid.
void AddDayMessages(int month, int day, DayMatch match, std::vector<DayMessage>& messages);

// The fields of a marks line "MM:CC:RR:colour". Each throws as above.
int MarkLineMonthIndex(const QString& line);
int MarkLineColumn(const QString& line);
int MarkLineRow(const QString& line);
platform::Color MarkLineColor(const QString& line);
