#include "platform/core/DateFormat.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"

#include <QDate>
#include <QLocale>

namespace platform {

QString twoDigits(int n) {
    // The grids ask for thousands of these at a paint: the two digits are put down directly.
    if (n >= 0 && n < 100) {
        const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
        return QString(digits, 2);
    }
    return QString::number(n).rightJustified(2, u'0');
}

namespace {

QDate calendarDate(Date d) {
    return QDate(year(d), month(d), day(d));
}

// The short date reads day, month, year like every date text the program reads back, so whatever it writes
// with it (list entries, the date boxes) converts again to the same day.
QString shortDate(Date d) {
    const QString sep = dateSeparator();
    return twoDigits(day(d)) + sep + twoDigits(month(d)) + sep + QString::number(year(d)).rightJustified(4, u'0');
}

QString longDate(Date d) {
    return QLocale().toString(calendarDate(d), QLocale::LongFormat);
}

QString longTime(Date d) {
    return twoDigits(hour(d)) + u':' + twoDigits(minute(d)) + u':' + twoDigits(second(d));
}

bool hasTime(Date d) {
    return hour(d) != 0 || minute(d) != 0 || second(d) != 0;
}

QString generalDate(Date d) {
    // A pure time shows no date, a pure date no time, as the general format always has.
    if (dateOnly(d) == 0) return longTime(d);
    if (!hasTime(d)) return shortDate(d);
    return shortDate(d) + u' ' + longTime(d);
}

int dayOfYear(Date d) {
    return calendarDate(d).dayOfYear();
}

// Week 1 is the week (Sunday to Saturday) that holds 1 January.
int weekOfYear(Date d) {
    const Date first = dateSerial(year(d), 1, 1);
    return (dayOfYear(d) + weekday(first) - 2) / 7 + 1;
}

int runLength(const QString& format, qsizetype at) {
    const QChar c = format.at(at).toLower();
    qsizetype end = at;
    while (end < format.size() && format.at(end).toLower() == c)
        ++end;
    return int(end - at);
}

bool startsWithNoCase(const QString& format, qsizetype at, QStringView what) {
    return QStringView(format).mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Where a pattern asks for a morning/afternoon marker, and in which form.
struct Designator {
    qsizetype length = 0;
    QString am;
    QString pm;
};

Designator designatorAt(const QString& format, qsizetype at) {
    if (startsWithNoCase(format, at, u"am/pm")) {
        const bool lower = format.at(at).isLower();
        return {5, lower ? QStringLiteral("am") : QStringLiteral("AM"),
                lower ? QStringLiteral("pm") : QStringLiteral("PM")};
    }
    if (startsWithNoCase(format, at, u"a/p")) {
        const bool lower = format.at(at).isLower();
        return {3, lower ? QStringLiteral("a") : QStringLiteral("A"),
                lower ? QStringLiteral("p") : QStringLiteral("P")};
    }
    // The locale only for the one form that needs it: this runs at every character of every pattern.
    if (startsWithNoCase(format, at, u"ampm")) return {4, QLocale().amText(), QLocale().pmText()};
    return {};
}

bool usesTwelveHourClock(const QString& format) {
    for (qsizetype i = 0; i < format.size(); ++i)
        if (designatorAt(format, i).length > 0) return true;
    return false;
}

QString formatPattern(Date d, const QString& format) {
    const QLocale locale;
    const bool twelveHour = usesTwelveHourClock(format);
    QString out;
    bool afterHour = false; // m and mm right after an hour are minutes
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        if (c == u'"') {
            const qsizetype end = format.indexOf(u'"', i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < format.size()) out += format.at(i + 1);
            i += 2;
            continue;
        }
        if (const Designator des = designatorAt(format, i); des.length > 0) {
            out += hour(d) < 12 ? des.am : des.pm;
            i += des.length;
            continue;
        }
        if (c == u'/') {
            out += dateSeparator();
            ++i;
            continue;
        }
        const int run = lc.isLetter() ? runLength(format, i) : 1;
        int used = run;
        bool isHour = false;
        if (lc == u'd') {
            used = std::min(run, 6);
            switch (used) {
            case 1:
                out += QString::number(day(d));
                break;
            case 2:
                out += twoDigits(day(d));
                break;
            case 3:
                out += locale.dayName(calendarDate(d).dayOfWeek(), QLocale::ShortFormat);
                break;
            case 4:
                out += locale.dayName(calendarDate(d).dayOfWeek(), QLocale::LongFormat);
                break;
            case 5:
                out += shortDate(d);
                break;
            default:
                out += longDate(d);
                break;
            }
        } else if (lc == u'm') {
            if (run <= 2 && afterHour) {
                out += run == 1 ? QString::number(minute(d)) : twoDigits(minute(d));
            } else {
                used = std::min(run, 4);
                if (used == 1)
                    out += QString::number(month(d));
                else if (used == 2)
                    out += twoDigits(month(d));
                else
                    out += monthName(month(d), used == 3);
            }
        } else if (lc == u'y') {
            if (run == 1) {
                out += QString::number(dayOfYear(d));
            } else if (run < 4) {
                used = 2;
                out += twoDigits(year(d) % 100);
            } else {
                used = 4;
                out += QString::number(year(d)).rightJustified(4, u'0');
            }
        } else if (lc == u'h') {
            used = std::min(run, 2);
            int h = hour(d);
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += used == 1 ? QString::number(h) : twoDigits(h);
            isHour = true;
        } else if (lc == u'n') {
            used = std::min(run, 2);
            out += used == 1 ? QString::number(minute(d)) : twoDigits(minute(d));
        } else if (lc == u's') {
            used = std::min(run, 2);
            out += used == 1 ? QString::number(second(d)) : twoDigits(second(d));
        } else if (lc == u'w') {
            used = std::min(run, 2);
            out += QString::number(used == 1 ? weekday(d) : weekOfYear(d));
        } else if (lc == u'q') {
            used = 1;
            out += QString::number((month(d) - 1) / 3 + 1);
        } else if (lc == u't' && run >= 5) {
            used = 5;
            out += formatPattern(d, twelveHour ? QStringLiteral("h:nn:ss AM/PM") : QStringLiteral("hh:nn:ss"));
        } else if (lc == u'c' && run == 1) {
            out += generalDate(d);
        } else {
            // Everything else stands for itself; separators between an hour and its minutes keep the link.
            out += format.mid(i, run);
            i += run;
            if (lc.isLetter()) afterHour = false;
            continue;
        }
        afterHour = isHour;
        i += used;
    }
    return out;
}

} // namespace

QString dateSeparator() {
    // The first character of the locale's short date pattern that is neither a field, a blank nor an invisible
    // format mark: the right-to-left locales put direction marks before their "/" ("d\u200f/M\u200f/yyyy").
    const QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'') quoted = !quoted;
        if (quoted || c.isLetter() || c.isSpace() || c.category() == QChar::Other_Format || c == u'\'') continue;
        return QString(c);
    }
    return QStringLiteral("/");
}

QString formatDate(Date d, const QString& format) {
    const QString named = format.trimmed();
    if (named.compare(u"General Date", Qt::CaseInsensitive) == 0) return generalDate(d);
    if (named.compare(u"Long Date", Qt::CaseInsensitive) == 0) return longDate(d);
    if (named.compare(u"Medium Date", Qt::CaseInsensitive) == 0) return formatPattern(d, QStringLiteral("dd-mmm-yy"));
    if (named.compare(u"Short Date", Qt::CaseInsensitive) == 0) return shortDate(d);
    if (named.compare(u"Long Time", Qt::CaseInsensitive) == 0) return longTime(d);
    if (named.compare(u"Medium Time", Qt::CaseInsensitive) == 0) return formatPattern(d, QStringLiteral("hh:nn AM/PM"));
    if (named.compare(u"Short Time", Qt::CaseInsensitive) == 0) return formatPattern(d, QStringLiteral("hh:nn"));
    if (format.isEmpty()) return generalDate(d);
    return formatPattern(d, format);
}

} // namespace platform
