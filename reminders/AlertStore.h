#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The alerts file (formats/AlertLine.h), its lines kept in the alert manager's order.

// Reads the file into AlertRecords, works out which alerts are pending today and sets the main window's alert
// indicators. Reports its own failures.
void ReadAlerts();
// Writes the alert manager's full list to the file (an empty list deletes it) and confirms; AlertRecords then
// holds the lines written, to be read again. Answers whether the file now holds the list; a failed write
// leaves the old file and is reported. While the last reading could not take the whole file, it writes
// nothing and reports the reader's error.
bool SaveAlerts();
// Fills the window's pending-alert list with one item per pending alert.
void ListPendingAlerts();

// An alert of day serial `day` with notice `period` days is pending from `period` days before its day to the
// day itself.
inline bool AlertIsPending(int64_t day, int64_t period, int64_t today) {
    return today <= day && day <= today + period;
}

// Puts alert lines into the order of the manager's full list: text order without regard to case, a line
// after the lines it equals.
void SortAlertLines(std::vector<QString>& lines);

// The days that a five-digit key can name: 18 May 1927 to 13 October 2173.
constexpr int32_t FirstAlertKey = 10000;
constexpr int32_t LastAlertKey = 99999;
