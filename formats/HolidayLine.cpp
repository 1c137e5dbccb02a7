/*
 * Names each year's holiday file and splits holiday lines at the fixed ':' after the
 * eight-character date.
 */
#include "formats/HolidayLine.h"

#include "formats/OneLineText.h"
#include "platform/core/DateFormat.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

QString HolidayFileName(const QString& year) {
    return year + QStringLiteral("Holidays.dat");
}

HolidayRecord ParseHolidayLine(const QString& line) {
    // "dd/mm/yy:" leads every line the manager writes.
    if (line.size() < 9) raise(err::InvalidProcedureCall);
    return SplitHolidayLine(line);
}

HolidayRecord SplitHolidayLine(const QString& line) {
    // Character 9, the ':', is skipped; a line of 8 or fewer characters yields only what it holds
    // as the date and an empty description.
    return {line.left(8), line.mid(9)};
}

QString HolidayDate(int day, int month, int year) {
    // Example: 5 March 2024 gives "05/03/24".
    return twoDigits(day) + QChar('/') + twoDigits(month) + QChar('/') + twoDigits(year % 100);
}

QString FormatHolidayLine(const HolidayRecord& holiday) {
    return OneLineText(holiday.date + QChar(':') + holiday.description);
}
