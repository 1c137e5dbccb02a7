#pragma once

#include "platform/core/Dates.h"
#include <cstdint>

#include <QString>

// The heaviest program folder a person keeps: years of marks with a hover note on every day, a note of
// about 300 characters on every day, 30 holidays a year and 80 icons a month, with 5,000 alerts, 1,000
// birthdays and a full to-do list. Written in the program's own file formats, byte for byte as its stores
// write them (Windows-1252, CR LF), so the program reads it as its own.
namespace heavy {

constexpr int DefaultYears = 30;
constexpr int HolidaysPerYear = 30;
constexpr int IconsPerMonth = 80;
constexpr int Alerts = 5000;
constexpr int Birthdays = 1000;
constexpr int ToDoRows = 10;

// The years written end with `lastYear` (the current year of the program's clock).
constexpr int firstYear(int lastYear, int years = DefaultYears) {
    return lastYear - years + 1;
}

// Writes the data into `folder` (a program folder with the shipped files), relative to `today`: the
// years, the alerts and birthdays around it. Files of the same names are replaced.
void writeHeavyData(const QString& folder, platform::Date today, int years = DefaultYears);

// What the folder holds for a day, for checking what a view or window shows.
uint32_t markColour(platform::Date day);
QString hoverNote(platform::Date day);
// The day's note as the editor shows it (its line breaks CR LF).
QString noteText(platform::Date day);
// Whether a day is one of its year's holidays.
bool isHoliday(platform::Date day);
// Whether someone's birthday falls on the day.
bool hasBirthday(platform::Date day);

} // namespace heavy
