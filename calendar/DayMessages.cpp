#include "calendar/DayMessages.h"

#include "base/MarkerPalette.h"
#include "calendar/CalendarState.h"
#include "calendar/Overlays.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <utility>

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

// Every field is read here once, in the month's walk only looked up. A field that cannot be read keeps its
// error, raised when the walk first reaches it, so a damaged line fails at the very day it failed at before.
MonthMessages::MonthMessages(int month, DayMatch match) {
    if (!MarkerHidden[HolidaySlot]) {
        const std::vector<Holiday>& listed = markLists().Holidays;
        holidays_.reserve(listed.size());
        for (const Holiday& h : listed) {
            Entry e;
            read(e, [&] {
                e.inMonth = match == DayMatch::ByCellKey ? !h.Cell.isEmpty() && toInt16(left(h.Cell, 2)) + 1 == month
                                                         : monthOf(h.Date) == month;
                if (e.inMonth) e.day = dayOf(h.Date);
            });
            if (e.inMonth)
                e.message = {MarkerNames[HolidaySlot] + QStringLiteral(": ") + h.Name, MarkerColors[HolidaySlot], 0};
            holidays_.push_back(std::move(e));
        }
    }
    if (!MarkerHidden[BirthdaySlot]) {
        const std::vector<BirthdayEntry>& listed = birthdayList().BirthdayRecords;
        birthdays_.reserve(listed.size());
        for (const BirthdayEntry& entry : listed) {
            // A line kept without its record is no birthday yet.
            if (!entry.Record) continue;
            const BirthdayRecord& b = *entry.Record;
            Entry e;
            read(e, [&] {
                if (match == DayMatch::ByCellKey) {
                    // A birthday without a cell (29 February in a common year) has no day this year.
                    const QString& cell = entry.ThisYearsCell;
                    e.inMonth = !cell.isEmpty() && toInt16(left(cell, 2)) + 1 == month;
                } else {
                    e.inMonth = monthOf(b.DayMonth) == month;
                }
                if (e.inMonth) e.day = dayOf(b.DayMonth);
            });
            if (e.inMonth)
                e.message = {MarkerNames[BirthdaySlot] + QStringLiteral(": ") + b.Name, MarkerColors[BirthdaySlot], 0};
            birthdays_.push_back(std::move(e));
        }
    }
    const std::vector<QString>& lines = markLists().MarkLines;
    marks_.reserve(lines.size());
    for (const QString& line : lines) {
        Entry e;
        read(e, [&] {
            if (MarkLineMonthIndex(line) + 1 != month) return;
            const int m = month - 1;
            const int column = MarkLineColumn(line);
            const int row = MarkLineRow(line);
            const Color color = MarkLineColor(line);
            // The first shown category of the mark's colour names it; a colour no shown category has is not listed.
            for (size_t c = 0; c < MarkerSlotCount; ++c) {
                if (MarkerColors[c] != color || MarkerHidden[c]) continue;
                const QString& cell = ThisYearsDateHolders[m][column][row];
                if (!cell.isEmpty() && cell[0] != QChar(0)) {
                    e.day = dayOf(cell);
                    e.inMonth = true;
                    const QString& note = ThisYearsHoverNotes[m][column][row];
                    e.message = {note.isEmpty() ? MarkerNames[c] : MarkerNames[c] + QStringLiteral(": ") + note, color,
                                 0};
                }
                break;
            }
        });
        if (e.error || e.inMonth) marks_.push_back(std::move(e));
    }
}

template <class Reading> void MonthMessages::read(Entry& e, Reading reading) {
    try {
        reading();
    } catch (const RuntimeError& error) {
        e.inMonth = false;
        e.error = error;
    }
}

void MonthMessages::addDay(int day, std::vector<DayMessage>& messages) const {
    const auto add = [&](const Entry& e) {
        if (e.error) throw *e.error;
        if (!e.inMonth || e.day != day) return false;
        messages.push_back(e.message);
        messages.back().day = day;
        return true;
    };
    // Only the first holiday of a day is named.
    for (const Entry& e : holidays_)
        if (add(e)) break;
    for (const Entry& e : birthdays_)
        add(e);
    for (const Entry& e : marks_)
        add(e);
}
