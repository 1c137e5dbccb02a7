#include "calendar/DateGrid.h"

#include "base/ErrorReport.h"
#include "calendar/CalendarState.h"
#include "calendar/Overlays.h"
#include "platform/core/DateFormat.h"
#include "platform/core/RuntimeError.h"

using platform::RuntimeError;
using platform::twoDigits;

namespace {

// Walks the days of `fillYear` in date order and writes each into its cell. `runStep` decides what a
// failing step means: the two fills treat failures differently.
template <class Runner> void fillYear(CellGrid<QString>& grid, int fillYear, Runner runStep) {
    platform::Date firstDay = 0;
    platform::Date lastDay = 0;
    int64_t dayCount = 0;
    int monthInHand = 1;
    runStep([&] { firstDay = platform::dateSerial(fillYear, 1, 1); });
    runStep([&] { lastDay = platform::dateSerial(fillYear, 12, 31); });
    runStep([&] { dayCount = platform::dateDiff(QStringLiteral("d"), firstDay, lastDay) + 1; });

    runStep([&] { CellDate = firstDay; });
    runStep([&] { CellColumn = int16_t(platform::weekday(CellDate)); });
    runStep([&] { CellRow = 1; });

    for (int64_t i = 0; i < dayCount; ++i) {
        runStep([&] {
            const int cellMonth = platform::month(CellDate);
            if (cellMonth > monthInHand) {
                monthInHand = cellMonth;
                CellColumn = int16_t(platform::weekday(CellDate));
                CellRow = 1;
            }
        });
        runStep([&] {
            const int m = platform::month(CellDate);
            const int column = CellColumn;
            const int row = int(CellRow);
            if (m < 1 || m > 12 || column < 1 || column > 7 || row < 1 || row > 6)
                platform::raise(platform::err::SubscriptOutOfRange);
            grid[m - 1][column - 1][row - 1] = DateCellText(platform::year(CellDate), m, platform::day(CellDate));
        });
        runStep([&] {
            ++CellColumn;
            if (CellColumn > 7) {
                CellColumn = 1;
                CellRow += 1;
            }
        });
        runStep([&] { CellDate = platform::dateAdd(QStringLiteral("d"), 1, CellDate); });
    }

    runStep([&] {
        CellColumn = 0;
        CellRow = 0;
    });
}

} // namespace

QString CellKey(int month, int column, int row) {
    return twoDigits(month) + twoDigits(column) + twoDigits(row);
}

bool KeyNamesCell(const QString& key, int month, int column, int row) {
    const QString k = key.trimmed();
    if (k.size() != 6) return false;
    for (QChar c : k)
        if (!c.isDigit()) return false;
    return k.mid(0, 2).toInt() == month && k.mid(2, 2).toInt() == column && k.mid(4, 2).toInt() == row;
}

QString DateCellText(int year, int month, int day) {
    // Built by hand: the locale's date separator must never reach the grid.
    return twoDigits(day) + QChar('/') + twoDigits(month) + QChar('/') + twoDigits(((year % 100) + 100) % 100);
}

void ClearDateHolders() {
    const QString empty = EmptyDateCell();
    for (auto* grid : {&ThisYearsDateHolders, &NextYearsDateHolders})
        for (auto& month : *grid)
            for (auto& column : month)
                column.fill(empty);
    for (auto* marks : {&ThisYearsMarks, &NextYearsMarks})
        for (auto& month : *marks)
            for (auto& column : month)
                column.fill(false);
}

void SetDateVariables() {
    // A variable whose step fails keeps its last value, and the steps after it derive theirs from what it holds.
    platform::resumeNext([] { SelectedDay = int16_t(platform::day(SelectedDate)); });
    platform::resumeNext([] { SelectedMonth = int16_t(platform::month(SelectedDate)); });
    platform::resumeNext([] { SelectedYear = int16_t(platform::year(SelectedDate)); });
    platform::resumeNext([] { FirstOfYear = platform::dateSerial(SelectedYear, 1, 1); });
    platform::resumeNext([] { DayText = twoDigits(SelectedDay); });
    platform::resumeNext([] { MonthText = twoDigits(SelectedMonth); });
    platform::resumeNext([] { YearText = twoDigits(SelectedYear % 100); });
}

void AssignThisYearsDateHolders() {
    try {
        // Any failure ends the fill; the cells written so far stay.
        fillYear(ThisYearsDateHolders, platform::year(FirstOfYear), [](auto&& step) { step(); });
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("AssignThisYearsDateHolders"), e.number(), e.description());
    }
}

void AssignNextYearsDateholders() {
    try {
        // A type mismatch costs only its own step. This fill runs in the middle of a paint, so anything
        // else goes to the log without a box. The line end keeps the name from running into the next entry.
        fillYear(NextYearsDateHolders, SelectedYear + 1, [](auto&& step) {
            try {
                step();
            } catch (const RuntimeError& e) {
                if (e.number() != platform::err::TypeMismatch) throw;
            }
        });
    } catch (const RuntimeError&) {
        WriteErrorLog(QStringLiteral("AssignNextYearsDateholders\r\n"));
    }
}

void PrepareThisYearsCalendar() {
    ClearDateHolders();
    SetDateVariables();
    calendarHooks().readThisYearsNotes();
    AssignThisYearsDateHolders();
}

void StartMonthWalk(platform::Date firstOfMonth) {
    CellDate = firstOfMonth;
    CellColumn = int16_t(platform::weekday(CellDate));
    CellRow = 1;
}

void StepToNextDay() {
    if (++CellColumn > 7) {
        CellColumn = 1;
        CellRow += 1;
    }
    CellDate += 1;
}

namespace {

using platform::monthName;

// The selector's month: a month name of the locale, full or short, in any case.
int monthOfText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    for (int m = 1; m <= 12; ++m) {
        if (t.compare(monthName(m), Qt::CaseInsensitive) == 0 ||
            t.compare(monthName(m, true), Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

bool allDigits(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

std::optional<platform::Date> SelectorTextsDate(const QString& monthText, const QString& dayTyped,
                                                const QString& yearTyped) {
    const int m = monthOfText(monthText);
    const QString dayText = dayTyped.trimmed();
    const QString yearText = yearTyped.trimmed();
    if (m == 0 || !allDigits(dayText) || !allDigits(yearText) || dayText.size() > 2 || yearText.size() > 4)
        return std::nullopt;
    int y = yearText.toInt();
    // A year typed with one or two digits goes through the two-digit-year window.
    if (yearText.size() <= 2) y += (y < 30) ? 2000 : 1900;
    const int d = dayText.toInt();
    // A year whose grid cannot be built names no day the views could show.
    if (!GridHoldsYear(y) || !platform::isValidDay(y, m, d)) return std::nullopt;
    return platform::dateSerial(y, m, d);
}
