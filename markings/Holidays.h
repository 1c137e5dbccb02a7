#pragma once

#include <QString>
#include <QStringList>

// The holidays of a year, "Holidays/<yyyy>Holidays.dat", one "dd/mm/yy:description" line each, mapped onto
// the date grid and painted on the views.

// Read the displayed year's (or the following year's) file into its list and set its per-cell flags.
void AssignThisYearsHolidays();
void AssignNextYearsHolidays();
// Paint the list last assigned: this year's on the open view, the following year's on the six-month view.
void DisplayThisYearsHolidays();
void DisplayNextYearsHolidays();

// The folder and file name of a year's holidays.
QString HolidaysFolder();
QString HolidayFileName(const QString& year);

// The lines of a year's file, which exists; a line holding a line feed fails the read (error 13).
QStringList ReadHolidayLines(const QString& year);

// A line of the file: its "dd/mm/yy" date and the description after the ":". A line too short for the
// date and its ":" cannot be split (error 5).
struct HolidayLine {
    QString date;
    QString description;
};
HolidayLine ParseHolidayLine(const QString& line);
