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
// number throws Type mismatch; a line too short to reach its message has no message field at all
// (Invalid procedure call).
AlertRecord ParseAlertLine(const QString& line);
// The line of an alert, its day and period padded to their widths.
QString FormatAlertLine(const AlertRecord& alert);
