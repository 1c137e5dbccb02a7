#include "calendar/DayMessages.h"

#include "calendar/CalendarState.h"
#include "calendar/Overlays.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <algorithm>

using namespace platform;

namespace {

int cellIndex(const QString& line, int start, int size) {
    const int value = toInt16(mid(line, start, 2));
    if (value < 0 || value >= size) raise(err::SubscriptOutOfRange);
    return value;
}

// The day a date text "dd/..." or "dd/mm" begins with.
int dayOf(const QString& dateText) {
    return toInt16(left(dateText, 2));
}

int monthOf(const QString& dateText) {
    return toInt16(mid(dateText, 4, 2));
}

// Entries beyond the end of a list's vectors do not exist, whatever its count says.
size_t listSize(int32_t count, size_t stored) {
    return std::min(size_t(std::max(count, 0)), stored);
}

void addHoliday(int month, int day, DayMatch match, std::vector<DayMessage>& messages) {
    if (markerTable().MarkerHidden[8]) return;
    const size_t n =
        listSize(markLists().HolidayCount, std::min(markLists().HolidayDates.size(), markLists().HolidayNames.size()));
    for (size_t i = 0; i < n; ++i) {
        const QString& date = markLists().HolidayDates[i];
        const bool inMonth = match == DayMatch::ByCellKey
                                 ? i < markLists().HolidayCells.size() && !markLists().HolidayCells[i].isEmpty() &&
                                       toInt16(left(markLists().HolidayCells[i], 2)) + 1 == month
                                 : monthOf(date) == month;
        if (inMonth && dayOf(date) == day) {
            // Only the first holiday of a day is named.
            messages.push_back({markerTable().MarkerNames[8] + QStringLiteral(": ") + markLists().HolidayNames[i],
                                markerTable().MarkerColors[8], day});
            return;
        }
    }
}

void addBirthdays(int month, int day, DayMatch match, std::vector<DayMessage>& messages) {
    if (markerTable().MarkerHidden[4]) return;
    const size_t n = listSize(birthdayList().BirthdayCount, birthdayList().BirthdayRecords.size());
    for (size_t i = 0; i < n; ++i) {
        const BirthdayRecord& b = birthdayList().BirthdayRecords[i];
        bool inMonth;
        if (match == DayMatch::ByCellKey) {
            // A birthday without a cell (29 February in a common year) has no day this year.
            const QString cell =
                i < birthdayList().ThisYearsBirthdayCells.size() ? birthdayList().ThisYearsBirthdayCells[i] : QString();
            inMonth = !cell.isEmpty() && toInt16(left(cell, 2)) + 1 == month;
        } else {
            inMonth = monthOf(b.DayMonth) == month;
        }
        if (inMonth && dayOf(b.DayMonth) == day)
            messages.push_back(
                {markerTable().MarkerNames[4] + QStringLiteral(": ") + b.Name, markerTable().MarkerColors[4], day});
    }
}

void addMarks(int month, int day, std::vector<DayMessage>& messages) {
    const size_t n = listSize(markLists().MarkLineCount, markLists().MarkLines.size());
    for (size_t i = 0; i < n; ++i) {
        const QString& line = markLists().MarkLines[i];
        if (MarkLineMonthIndex(line) + 1 != month) continue;
        const int m = month - 1;
        const int column = MarkLineColumn(line);
        const int row = MarkLineRow(line);
        const Color color = MarkLineColor(line);
        // The first shown category of the mark's colour names it; a colour no shown category has is not listed.
        for (size_t c = 0; c < 14; ++c) {
            if (markerTable().MarkerColors[c] != color || markerTable().MarkerHidden[c]) continue;
            const QString& cell = ThisYearsDateHolders[m][column][row];
            if (!cell.isEmpty() && cell[0] != QChar(0) && dayOf(cell) == day) {
                const QString& note = ThisYearsHoverNotes[m][column][row];
                messages.push_back({note.isEmpty() ? markerTable().MarkerNames[c]
                                                   : markerTable().MarkerNames[c] + QStringLiteral(": ") + note,
                                    color, day});
            }
            break;
        }
    }
}

} // namespace

int MarkLineMonthIndex(const QString& line) {
    return toInt16(mid(line, 1, 2));
}

int MarkLineColumn(const QString& line) {
    return cellIndex(line, 4, 7);
}

int MarkLineRow(const QString& line) {
    return cellIndex(line, 7, 6);
}

Color MarkLineColor(const QString& line) {
    return Color(toInt32(mid(line, 10)));
}

void AddDayMessages(int month, int day, DayMatch match, std::vector<DayMessage>& messages) {
    addHoliday(month, day, match, messages);
    addBirthdays(month, day, match, messages);
    addMarks(month, day, messages);
}
