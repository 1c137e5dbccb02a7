/*
 * Splits birthday lines into their four text fields by position and by the first colon after the
 * notice code, and joins them back with colons through OneLineText.
 */
#include "formats/BirthdayLine.h"

#include "formats/OneLineText.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Text.h"

using namespace platform;

BirthdayRecord ParseBirthdayLine(const QString& line) {
    BirthdayRecord r;
    r.DayMonth = left(line, 5);
    // The notice code goes through toInt16, so "05" is held as "5"; formatting pads it back to two
    // places.
    r.NotifyDays = QString::number(toInt16(mid(line, 7, 2)));
    const int colon = inStr(10, line, QStringLiteral(":"));
    // The name runs from character 10 to the first ':' at or after it; with no such colon, the
    // name stays empty.
    if (colon > 0) r.Name = mid(line, 10, colon - 10);
    // The year is taken as the last four characters, whatever the colons say.
    r.BirthYear = right(line, 4);
    return r;
}

QString FormatBirthdayLine(const BirthdayRecord& b) {
    return OneLineText(b.DayMonth + QLatin1Char(':') + b.NotifyDays.rightJustified(2, QChar('0')) + QLatin1Char(':') +
                       b.Name + QLatin1Char(':') + b.BirthYear);
}

QString BirthdayDayMonth(int day, int month) {
    return twoDigits(day) + QLatin1Char('/') + twoDigits(month);
}
