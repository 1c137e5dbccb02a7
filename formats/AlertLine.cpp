/*
 * Reads and writes alert lines by fixed position: the day sits at characters 1-5, the period at
 * 7-10 and the message from character 12. Formatting pads the day and period and joins the fields
 * with colons through OneLineText.
 */
#include "formats/AlertLine.h"

#include "formats/NumberField.h"
#include "formats/OneLineText.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

Date AlertLineDay(const QString& line) {
    // Character positions count from 1, as mid takes them.
    return PaddedNumberField(mid(line, 1, 5), 5);
}

int16_t AlertLinePeriod(const QString& line) {
    return int16_t(PaddedNumberField(mid(line, 7, 4), 4));
}

QString AlertLineMessage(const QString& line) {
    // A line too short to reach its message has no message field at all.
    if (line.size() < 11) raise(err::InvalidProcedureCall);
    return mid(line, 12);
}

QString AlertKey(Date day) {
    // Example: day serial 123 gives "00123".
    return QString::number(int64_t(day)).rightJustified(5, QChar('0'));
}

AlertRecord ParseAlertLine(const QString& line) {
    AlertRecord r;
    r.Day = AlertLineDay(line);
    r.Period = AlertLinePeriod(line);
    r.Message = AlertLineMessage(line);
    return r;
}

QString FormatAlertLine(const AlertRecord& alert) {
    return OneLineText(AlertKey(alert.Day) + QChar(':') + QString::number(alert.Period).rightJustified(4, QChar('0')) +
                       QChar(':') + alert.Message);
}
