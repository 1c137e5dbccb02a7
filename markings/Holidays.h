#pragma once

#include <QString>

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
