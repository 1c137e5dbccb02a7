#pragma once

#include "platform/core/Dates.h"
#include <QString>
#include <cstdint>

// The alerts file, "Alerts.dat" in the program folder: one line per alert, "ddddd:pppp:message" (the day
// serial in five digits, the notice period in four, the message).
inline const QString AlertsFileName = QStringLiteral("Alerts.dat");

struct AlertRecord {
    platform::Date Day = 0;
    int16_t Period = 0;
    QString Message;
};

// The fields of one line, by position; the separators are not looked at. A day or period that is no
// number throws Type mismatch, one that its five or four places cannot hold (a sign, 1e5) Overflow; a line
// too short to reach its message has no message field at all (Invalid procedure call).
AlertRecord ParseAlertLine(const QString& line);
// The line of an alert, its day and period padded to their widths.
QString FormatAlertLine(const AlertRecord& alert);

// The fields one at a time, for the manager's lists, which show what they can of a damaged line: the day,
// the period, and the message (a line too short to reach it has none).
platform::Date AlertLineDay(const QString& line);
int16_t AlertLinePeriod(const QString& line);
QString AlertLineMessage(const QString& line);
// The key that leads an alert's line: its day serial in five digits.
QString AlertKey(platform::Date day);
