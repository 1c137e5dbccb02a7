#pragma once

#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "formats/HolidayLine.h"
#include <QString>
#include <QStringList>

// The holidays of a year (formats/HolidayLine.h), mapped onto the date grid and painted on the views.

// Read the displayed year's (or the following year's) file into its list and set its per-cell flags.
void AssignThisYearsHolidays();
void AssignNextYearsHolidays();
// Paint the list last assigned: this year's on the open view, the following year's on the six-month view.
void DisplayThisYearsHolidays();
void DisplayNextYearsHolidays();

// The holidays' overlay of the displayed year and of the following one, on the view painting them: assigned
// and painted, unless the category is hidden.
void PaintThisYearsHolidays(CalendarView& view);
void PaintNextYearsHolidays(CalendarView& view);
// A hover's "Holiday: " and the name of the day's first holiday; false when the day has none shown.
bool HolidayDayText(QString& text, bool nextYear, const SheetCell& cell);

// The folder of the holidays files (the file names are formats/HolidayLine.h's).
QString HolidaysFolder();

// Whether a year has its file.
bool HolidayFileExists(const QString& year);
// The lines of a year's file, which exists; a line holding a line feed fails the read (error 13).
QStringList ReadHolidayLines(const QString& year);
// Replaces a year's file with its lines, empty ones left out; a year without a line has no file.
void WriteHolidayLines(const QString& year, const QStringList& lines);
