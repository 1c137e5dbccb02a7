#pragma once

#include <QString>

// The birthdays file, "Birthdays.dat" in the program folder: one "dd/mm:nn:name:yyyy" line per birthday
// (the notice code is "-1" for none; the year is "****" when the age is not kept).
inline const QString BirthdaysFileName = QStringLiteral("Birthdays.dat");

// One birthday as the birthdays file holds it.
struct BirthdayRecord {
    QString DayMonth; // "dd/mm"
    QString NotifyDays;
    QString Name;
    QString BirthYear; // four digits or "****"
};

// One birthday's record parsed from its file line, as the reader and the manager parse it. Throws Type
// mismatch when the notice code is no number.
BirthdayRecord ParseBirthdayLine(const QString& line);
// The line of a birthday; the notice code takes two places.
QString FormatBirthdayLine(const BirthdayRecord& birthday);
// The "dd/mm" a birthday on that day is kept under.
QString BirthdayDayMonth(int day, int month);
