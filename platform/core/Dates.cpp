#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Day 0 of the serials, 30 December 1899, as a Julian day.
constexpr int64_t JulianDayOfZero = 2415019;
// 1 January 100 and 31 December 9999, the range a date value can hold.
constexpr int64_t FirstDay = -657434;
constexpr int64_t LastDay = 2958465;
constexpr int64_t SecondsPerDay = 86400;

// A date value taken apart: the calendar day and the second of that day. Below zero the serial keeps the time of
// day as a positive fraction (-1.25 is 29 December 1899, 06:00), which is why the halves are split with trunc.
struct Moment {
    int64_t day = 0;
    int64_t second = 0;
    int64_t linear() const { return day * SecondsPerDay + second; }
};

Moment split(Date d) {
    if (!std::isfinite(d) || d <= double(FirstDay - 1) || d >= double(LastDay + 1)) raise(err::Overflow);
    const double whole = std::trunc(d);
    Moment m;
    m.day = int64_t(whole);
    // Times are kept to the second; 23:59:59.6 is already the next day.
    m.second = std::llround(std::fabs(d - whole) * double(SecondsPerDay));
    if (m.second >= SecondsPerDay) {
        m.second -= SecondsPerDay;
        m.day += 1;
    }
    return m;
}

Date join(int64_t day, int64_t second) {
    const double fraction = double(second) / double(SecondsPerDay);
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

Date fromLinear(int64_t seconds) {
    int64_t day = seconds / SecondsPerDay;
    int64_t second = seconds % SecondsPerDay;
    if (second < 0) {
        second += SecondsPerDay;
        day -= 1;
    }
    if (day < FirstDay || day > LastDay) raise(err::InvalidProcedureCall);
    return join(day, second);
}

QDate calendarDate(int64_t day) {
    return QDate::fromJulianDay(day + JulianDayOfZero);
}

int64_t dayOf(int y, int m, int d) {
    return QDate(y, m, d).toJulianDay() - JulianDayOfZero;
}

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Adds whole months and keeps the day where the new month has it, else its last day (31 January + 1 month is
// the end of February).
Date addMonths(Date d, int64_t months) {
    const Moment m = split(d);
    const QDate date = calendarDate(m.day);
    const int64_t index = int64_t(date.year()) * 12 + (date.month() - 1) + months;
    const int64_t y = floorDiv(index, 12);
    const int mo = int(index - y * 12) + 1;
    if (y < 100 || y > 9999) raise(err::InvalidProcedureCall);
    const int last = QDate(int(y), mo, 1).daysInMonth();
    return join(dayOf(int(y), mo, std::min(date.day(), last)), m.second);
}

int64_t wholeNumber(double number) {
    if (!std::isfinite(number) || std::fabs(number) > 1e15) raise(err::InvalidProcedureCall);
    return int64_t(std::nearbyint(number));
}

} // namespace

Date dateSerial(int year, int month, int day) {
    const int64_t index = int64_t(year) * 12 + (int64_t(month) - 1);
    const int64_t y = floorDiv(index, 12);
    const int m = int(index - y * 12) + 1;
    if (y < 100 || y > 9999) raise(err::InvalidProcedureCall);
    const int64_t serial = dayOf(int(y), m, 1) + int64_t(day) - 1;
    if (serial < FirstDay || serial > LastDay) raise(err::InvalidProcedureCall);
    return double(serial);
}

Date timeSerial(int hour, int minute, int second) {
    return fromLinear(int64_t(hour) * 3600 + int64_t(minute) * 60 + int64_t(second));
}

int year(Date d) {
    return calendarDate(split(d).day).year();
}
int month(Date d) {
    return calendarDate(split(d).day).month();
}
int day(Date d) {
    return calendarDate(split(d).day).day();
}
int hour(Date d) {
    return int(split(d).second / 3600);
}
int minute(Date d) {
    return int(split(d).second / 60 % 60);
}
int second(Date d) {
    return int(split(d).second % 60);
}

int weekday(Date d) {
    // Serial 0 was a Saturday.
    const int64_t fromSunday = (split(d).day + 6) % 7;
    return int(fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

Date dateOnly(Date d) {
    return double(split(d).day);
}

bool isValidDay(int year, int month, int day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    return day <= QDate(year, month, 1).daysInMonth();
}

Date dateAdd(const QString& unit, double number, Date d) {
    const QString u = unit.toLower();
    const int64_t n = wholeNumber(number);
    if (u == u"yyyy") return addMonths(d, n * 12);
    if (u == u"q") return addMonths(d, n * 3);
    if (u == u"m") return addMonths(d, n);
    const Moment m = split(d);
    if (u == u"d" || u == u"y" || u == u"w") return fromLinear(m.linear() + n * SecondsPerDay);
    if (u == u"ww") return fromLinear(m.linear() + n * 7 * SecondsPerDay);
    if (u == u"h") return fromLinear(m.linear() + n * 3600);
    if (u == u"n") return fromLinear(m.linear() + n * 60);
    if (u == u"s") return fromLinear(m.linear() + n);
    raise(err::InvalidProcedureCall);
}

int64_t dateDiff(const QString& unit, Date d1, Date d2) {
    const QString u = unit.toLower();
    const Moment a = split(d1);
    const Moment b = split(d2);
    const QDate da = calendarDate(a.day);
    const QDate db = calendarDate(b.day);
    if (u == u"yyyy") return db.year() - da.year();
    if (u == u"q") return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    if (u == u"m") return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    if (u == u"d" || u == u"y") return b.day - a.day;
    // Whole seven-day periods, truncated toward zero: 13 days back is one week back.
    if (u == u"w") return (b.day - a.day) / 7;
    // Calendar weeks: the Sundays crossed (serial 1 was a Sunday).
    if (u == u"ww") return floorDiv(b.day - 1, 7) - floorDiv(a.day - 1, 7);
    if (u == u"h") return floorDiv(b.linear(), 3600) - floorDiv(a.linear(), 3600);
    if (u == u"n") return floorDiv(b.linear(), 60) - floorDiv(a.linear(), 60);
    if (u == u"s") return b.linear() - a.linear();
    raise(err::InvalidProcedureCall);
}

QString monthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) raise(err::InvalidProcedureCall);
    // The names as a list shows them (nominative where the language tells the two apart).
    return QLocale().standaloneMonthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

} // namespace platform
