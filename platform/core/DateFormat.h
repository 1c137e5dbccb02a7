#pragma once

#include <QString>

namespace platform {

// A number in at least two digits, a leading zero before one digit ("05"): the day, month, two-digit year and
// grid places of every date text and key the program writes.
QString twoDigits(int n);

} // namespace platform
