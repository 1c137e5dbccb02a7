#include "formats/AlertLine.h"

#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

AlertRecord ParseAlertLine(const QString& line) {
    AlertRecord r;
    r.Day = toInt32(mid(line, 1, 5));
    r.Period = toInt16(mid(line, 7, 4));
    // A line too short to reach its message has no message field at all.
    if (line.size() < 11) raise(err::InvalidProcedureCall);
    r.Message = mid(line, 12);
    return r;
}

QString FormatAlertLine(const AlertRecord& alert) {
    return QString::number(int64_t(alert.Day)).rightJustified(5, QChar('0')) + QChar(':') +
           QString::number(alert.Period).rightJustified(4, QChar('0')) + QChar(':') + alert.Message;
}
