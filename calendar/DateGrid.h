#pragma once

#include "platform/core/Dates.h"
#include <QString>

#include <optional>

// Clearing and filling the date grids of calendar/CalendarState.h, and the date parts of SelectedDate.

// Whether the date grid of this year can be built: dates run from the year 100 to 9999, and filling a year
// walks one day past its end.
constexpr bool GridHoldsYear(int year) {
    return year >= 100 && year <= 9998;
}

// Empties every cell of both date grids and clears both mark-flag grids; mark colours and hover notes stay.
void ClearDateHolders();
// SelectedDay, SelectedMonth, SelectedYear, FirstOfYear, DayText, MonthText and YearText from SelectedDate.
void SetDateVariables();
// Puts every day of the year of FirstOfYear into ThisYearsDateHolders.
void AssignThisYearsDateHolders();
// Puts every day of SelectedYear + 1 into NextYearsDateHolders, for a six-month view that crosses New Year.
void AssignNextYearsDateholders();
// The first step of every paint: clear, derive the date parts, read this year's notes, fill this year.
void PrepareThisYearsCalendar();

// Puts the running position (CellDate, CellColumn, CellRow) on a month's first day: its weekday, the first row.
void StartMonthWalk(platform::Date firstOfMonth);
// Moves the running position one day on: the next column, or the first column of the next row after Saturday.
void StepToNextDay();

// The key naming a cell in files and lists: "MMCCRR", month index, column and row in two digits each.
QString CellKey(int month, int column, int row);
// Whether a cell key "MMCCRR" names the cell; a key that is not three two-digit numbers names none.
bool KeyNamesCell(const QString& key, int month, int column, int row);
// "dd/mm/yy" of a date, with "/" whatever the locale's separator.
QString DateCellText(int year, int month, int day);

// The date that texts of a date selector name, read as "month day, year" (a month name of the locale, full
// or short, a day number and a year of up to four digits); nothing when they name no day.
std::optional<platform::Date> SelectorTextsDate(const QString& monthText, const QString& dayText,
                                                const QString& yearText);
