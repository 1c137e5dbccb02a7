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
