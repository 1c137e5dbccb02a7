#pragma once

#include <QString>

// The holidays of a year, "Holidays/<yyyy>Holidays.dat" in the program folder, one "dd/mm/yy:description"
// line each.
inline const QString HolidaysFolderName = QStringLiteral("Holidays/");
// The name of a year's file within the holidays folder.
QString HolidayFileName(const QString& year);

// A line of the file: its "dd/mm/yy" date and the description after the ":".
struct HolidayRecord {
    QString date;
    QString description;
};
// A line too short for the date and its ":" cannot be split (Invalid procedure call).
HolidayRecord ParseHolidayLine(const QString& line);
QString FormatHolidayLine(const HolidayRecord& holiday);
// The same line taken by position alone, as the manager reads a row of its list: a line too short for the ":"
// is all date (its first eight characters) and has no description. Never raises.
HolidayRecord SplitHolidayLine(const QString& line);
// The "dd/mm/yy" a holiday of that day is kept under; the year gives its last two digits.
QString HolidayDate(int day, int month, int year);
