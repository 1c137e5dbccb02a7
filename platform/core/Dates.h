#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// A date value as the program keeps it: days since 30 December 1899, the fraction being the time of day.
using Date = double;

// Building and taking apart. dateSerial normalises out-of-range months and days as the calendar does
// (month 13 of 2010 is January 2011); it throws Invalid procedure call (5) outside years 100-9999.
Date dateSerial(int year, int month, int day);
Date timeSerial(int hour, int minute, int second);
int year(Date d);
int month(Date d);
int day(Date d);
int hour(Date d);
int minute(Date d);
int second(Date d);
int weekday(Date d); // Sunday is 1, Saturday 7
Date dateOnly(Date d);
bool isValidDay(int year, int month, int day);

// Units as the program names them: "yyyy" years, "q" quarters, "m" months, "y" day of year, "d" days,
// "w" weekdays, "ww" weeks, "h" hours, "n" minutes, "s" seconds. The number is rounded to a whole one; adding
// months keeps the day where the new month has it, else takes its last day. Throws 5 for an unknown unit or a
// result outside years 100-9999.
Date dateAdd(const QString& unit, double number, Date d);
// The number of unit boundaries crossed from d1 to d2; "w" counts whole seven-day periods.
int64_t dateDiff(const QString& unit, Date d1, Date d2);

// The locale's month names ("January"), full or three letters.
QString monthName(int month, bool abbreviate = false);

// Patterns as the program writes them ("dd/mm/yy", "mmm dd, yyyy", "mmmm", "hh:mm:ss AM/PM ", "hh:mm AMPM"):
// d dd day, ddd dddd weekday name, m mm month (minutes right after an hour), mmm mmmm month name, yy yyyy year,
// h hh hour (of the 12-hour clock when the pattern holds AM/PM, am/pm, A/P or AMPM, the last giving the
// locale's designators), n nn minutes, s ss seconds, q quarter, y day of year, w weekday, ww week; text in
// double quotes or after a backslash stands for itself, as does every other character. The "/" of a pattern
// stands for the locale's date separator. Named formats: "General Date" (short date, then the time when there
// is one; a time alone without a date), "Long Date" (the locale's), "Short Date" ("dd/mm/yyyy" with the
// locale's separator, so that it reads back day first), "Long Time" ("hh:nn:ss"), "Medium Date",
// "Medium Time", "Short Time".
QString formatDate(Date d, const QString& format);
// The character a person sees between the fields of the locale's short date, never one of its direction marks;
// "/" when the pattern has none.
QString dateSeparator();

// Text to date, in the order day, month, year for numbers; a month name anywhere names the month
// ("October 16, 2008", "16 Oct 2008"); a leading year of more than two digits reads year, month, day ("2010-03-15").
// The names are the locale's in every form it writes them, and the English ones, each read whole: "3月 11, 2010"
// is 11 March. A weekday name is passed over when it stands as a word of its own. The locale's long date reads
// as it is written, its own digits too ("2010年3月15日月曜日", "١٥ مارس ٢٠١٠").
// An optional time ("9:30", "9:30:15", "7 PM", "07:00 PM") may stand with it, and a time alone has the date
// part 0. A two-digit or one-digit year goes through the 1930-2029 window; a missing year is the current year.
// Throws Type mismatch (13) when the text names no day: an invalid day (31 April), a month without its day
// ("Oct 2008"), a field left empty ("March 5, ", "15//2010"), or any word that is no month, weekday or AM/PM.
Date cDate(const QString& text);
bool isDate(const QString& text);

// The same for a text that belongs to a known year (a grid cell "dd/mm/yy", a stored key): a two-digit
// year takes the century of `knownYear`, and a text without a year is a day of `knownYear`.
Date cDateInYear(const QString& text, int knownYear);

} // namespace platform
