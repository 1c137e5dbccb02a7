#include "formats/HolidayLine.h"

#include "platform/core/RuntimeError.h"

using namespace platform;

QString HolidayFileName(const QString& year) {
    return year + QStringLiteral("Holidays.dat");
}

HolidayRecord ParseHolidayLine(const QString& line) {
    // "dd/mm/yy:" leads every line the manager writes.
    if (line.size() < 9) raise(err::InvalidProcedureCall);
    return {line.left(8), line.mid(9)};
}

QString FormatHolidayLine(const HolidayRecord& holiday) {
    return holiday.date + QChar(':') + holiday.description;
}
