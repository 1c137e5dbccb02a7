/*
 * Checks the platform's date arithmetic on serial day numbers, which count whole days from 30
 * December 1899 and hold the time of day as a fraction. Each test builds moments with `at`, which
 * adds a time serial to a day serial, and reads them back through the calendar-part accessors,
 * often through `expectDay`. The tests cover conversion both ways, the normalising of out-of-range
 * months and days, the calendar's bounds and overflow, adding units with `dateAdd`, counting
 * boundaries with `dateDiff`, and locale month names. Failures are checked by the error number a
 * call raises, read through `errorNumberOf`.
 */
#include "CoreTestSupport.h"

using namespace platform;

namespace {

// Adds nothing to CoreTest; it only gives these tests their own suite name.
class DatesTest : public CoreTest {};

// A calendar day as year, month and day numbers, so each case can state its expected day in one
// brace list.
struct Ymd {
    int y, m, d;
};

// Checks each part of the day separately, so a failure shows which part differs; a value outside
// the calendar raises from the first accessor.
void expectDay(Date date, Ymd expected) {
    EXPECT_EQ(year(date), expected.y);
    EXPECT_EQ(month(date), expected.m);
    EXPECT_EQ(day(date), expected.d);
}

// Builds a moment by adding the time serial to the day serial; for example at(2010, 3, 15, 12) is
// the serial of 15 March 2010 plus 0.5.
Date at(int y, int mo, int d, int h = 0, int n = 0, int s = 0) {
    return dateSerial(y, mo, d) + timeSerial(h, n, s);
}

} // namespace

// ---- Serials ----

TEST_F(DatesTest, SerialsCountDaysFromTheThirtiethOfDecember1899) {
    // The serials the data files hold (alerts keep them as five-digit numbers).
    struct Case {
        Ymd day;
        double serial;
    };
    // 1 March 1900 is 61: 1 January is 2, and January's 31 days plus February's 28 give 2 + 59, so
    // 1900 counts as a common year. The last two cases are the calendar's first and last days.
    const Case cases[] = {
        {{1899, 12, 30}, 0},    {{1899, 12, 31}, 1},       {{1900, 1, 1}, 2},     {{1900, 3, 1}, 61},
        {{2000, 1, 1}, 36526},  {{2010, 3, 15}, 40252},    {{2030, 1, 1}, 47484}, {{1899, 12, 29}, -1},
        {{100, 1, 1}, -657434}, {{9999, 12, 31}, 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        // Each case runs both ways: the parts give the serial, and the serial gives back the
        // parts.
        EXPECT_EQ(dateSerial(c.day.y, c.day.m, c.day.d), c.serial);
        expectDay(c.serial, c.day);
    }
}

TEST_F(DatesTest, ConsecutiveSerialsAreConsecutiveDays) {
    // Walk 1890-2110 a day at a time: each day follows the one before on the calendar, and the weekday cycles.
    Date d = dateSerial(1890, 1, 1);
    // Seeded from the function itself; the loop then checks only that the weekday advances by one
    // each day.
    int expectedWeekday = weekday(d);
    // The test keeps its own calendar, advanced independently of the code under test, so any drift
    // between the two fails at the first wrong day.
    int y = 1890, m = 1, dd = 1;
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Stops once the test's calendar reaches 1 January 2110, after the last day of 2109 has been
    // checked; the span crosses 1900 and 2100, which are not leap years, and 2000, which is.
    while (y < 2110) {
        ASSERT_EQ(year(d), y);
        ASSERT_EQ(month(d), m);
        ASSERT_EQ(day(d), dd);
        ASSERT_EQ(weekday(d), expectedWeekday);
        ASSERT_EQ(dateSerial(y, m, dd), d);
        // The Gregorian rule: 2000 is a leap year because it divides by 400, while 1900 and 2100
        // divide by 100 only and are not.
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int length = m == 2 && leap ? 29 : monthLength[m - 1];
        // Past the month's length the day goes back to 1 and the month advances, and past December
        // the year does too.
        if (++dd > length) {
            dd = 1;
            if (++m > 12) m = 1, ++y;
        }
        d += 1;
        // Maps 1..6 onto 2..7 and 7 onto 1: a Saturday, 7, is followed by a Sunday, 1.
        expectedWeekday = expectedWeekday % 7 + 1;
    }
}

// Weekdays run from 1 for Sunday to 7 for Saturday; the last case shows that a moment late on a
// Sunday still counts as Sunday.
TEST_F(DatesTest, WeekdaysStartOnSunday) {
    EXPECT_EQ(weekday(0), 7);                       // 30 December 1899, a Saturday
    EXPECT_EQ(weekday(1), 1);                       // a Sunday
    EXPECT_EQ(weekday(dateSerial(2010, 3, 15)), 2); // a Monday
    EXPECT_EQ(weekday(dateSerial(2010, 1, 1)), 6);  // a Friday
    EXPECT_EQ(weekday(dateSerial(2010, 1, 31)), 1);
    EXPECT_EQ(weekday(dateSerial(1899, 12, 24)), 1); // before the zero date too
    EXPECT_EQ(weekday(at(2010, 3, 14, 23, 59, 59)), 1);
}

TEST_F(DatesTest, DateSerialNormalisesMonthsAndDays) {
    struct Case {
        int y, m, d;
        Ymd expected;
    };
    // Out-of-range months and days carry into the next or previous unit. February 2010 has 28
    // days, so day 30 is 2 March; day 0 is the last day of the month before; month 0 of 2010 is
    // December 2009, so month -12 is December 2008.
    const Case cases[] = {
        {2010, 13, 1, {2011, 1, 1}},   {2010, 0, 1, {2009, 12, 1}},  {2010, -1, 1, {2009, 11, 1}},
        {2010, 1, 0, {2009, 12, 31}},  {2010, 2, 30, {2010, 3, 2}},  {2012, 2, 30, {2012, 3, 1}},
        {2010, 3, -1, {2010, 2, 27}},  {2010, 1, 366, {2011, 1, 1}}, {2010, 25, 1, {2012, 1, 1}},
        {2010, -12, 1, {2008, 12, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        expectDay(dateSerial(c.y, c.m, c.d), c.expected);
    }
}

TEST_F(DatesTest, DateSerialRefusesYearsOutsideTheCalendar) {
    // Two-digit years are no years here: only a person's typing goes through a century window.
    EXPECT_EQ(errorNumberOf([] { dateSerial(10, 1, 1); }), err::InvalidProcedureCall);
    // Year 99 is refused like 10: it is not read as 1999.
    EXPECT_EQ(errorNumberOf([] { dateSerial(99, 12, 31); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { dateSerial(10000, 1, 1); }), err::InvalidProcedureCall);
    // The range is checked after normalising: month 13 of 9999 would be January 10000, and day 0
    // of January 100 would be 31 December 99, both outside.
    EXPECT_EQ(errorNumberOf([] { dateSerial(9999, 13, 1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { dateSerial(9999, 12, 32); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { dateSerial(100, 1, 0); }), err::InvalidProcedureCall);
}

TEST_F(DatesTest, TimesAreFractionsOfTheDay) {
    // A time serial is the fraction of a 24-hour day, so noon is 0.5 and 06:00 is a quarter.
    EXPECT_DOUBLE_EQ(timeSerial(12, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(timeSerial(6, 0, 0), 0.25);
    const Date t = at(2010, 3, 15, 21, 7, 9);
    EXPECT_EQ(hour(t), 21);
    EXPECT_EQ(minute(t), 7);
    EXPECT_EQ(second(t), 9);
    EXPECT_EQ(dateOnly(t), dateSerial(2010, 3, 15));
    // Out-of-range parts carry over.
    EXPECT_DOUBLE_EQ(timeSerial(25, 0, 0), 1 + 1.0 / 24);
    // 90 minutes carry one hour and leave 30, so the hour reads 1 and the minute 30.
    EXPECT_EQ(minute(timeSerial(0, 90, 0)), 30);
    EXPECT_EQ(hour(timeSerial(0, 90, 0)), 1);
}

TEST_F(DatesTest, BeforeTheZeroDateTheTimeStaysAPositiveFraction) {
    // -1.25 is 29 December 1899 at 06:00, not 28 December at 18:00.
    expectDay(-1.25, {1899, 12, 29});
    EXPECT_EQ(hour(-1.25), 6);
    EXPECT_EQ(dateOnly(-1.25), -1);
    // Six hours added to day -1 give -1.25, not -0.75: on negative serials the time is kept as a
    // positive fraction past the day, and dateDiff counts the same six hours back.
    const Date moment = dateAdd(QStringLiteral("h"), 6, dateSerial(1899, 12, 29));
    EXPECT_DOUBLE_EQ(moment, -1.25);
    EXPECT_EQ(dateDiff(QStringLiteral("h"), dateSerial(1899, 12, 29), moment), 6);
}

TEST_F(DatesTest, TimesAreKeptToTheNearestSecond) {
    // 0.4 seconds before midnight rounds up to the whole second 86400, which is midnight of the
    // next day, so the day reads 16 March and the hour 0.
    const Date almostMidnight = dateSerial(2010, 3, 15) + (86400 - 0.4) / 86400;
    expectDay(almostMidnight, {2010, 3, 16});
    EXPECT_EQ(hour(almostMidnight), 0);
    // 10.6 seconds round to 11, not down to 10.
    EXPECT_EQ(second(dateSerial(2010, 3, 15) + 10.6 / 86400), 11);
}

TEST_F(DatesTest, ValuesOutsideTheCalendarOverflow) {
    // 2958466 is the day after 31 December 9999, and -657435 is the day before 1 January 100.
    EXPECT_EQ(errorNumberOf([] { year(2958466); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { year(-657435); }), err::Overflow);
    // A NaN is no day and is refused the same way.
    EXPECT_EQ(errorNumberOf([] { day(std::nan("")); }), err::Overflow);
    EXPECT_EQ(year(-657434.5), 100); // midday of the first day is still inside
}

TEST_F(DatesTest, ValidDays) {
    struct Case {
        int y, m, d;
        bool valid;
    };
    // 1900 has no 29 February while 2000 has one, and year 99 is outside the calendar as it is for
    // dateSerial; unlike dateSerial, this answers false instead of normalising or raising.
    const Case cases[] = {
        {2010, 3, 15, true},  {2000, 2, 29, true},  {2012, 2, 29, true},  {1900, 2, 29, false}, {2010, 2, 29, false},
        {2010, 4, 31, false}, {2010, 12, 31, true}, {2010, 13, 1, false}, {2010, 0, 1, false},  {2010, 1, 0, false},
        {99, 1, 1, false},    {100, 1, 1, true},    {9999, 12, 31, true}, {10000, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(isValidDay(c.y, c.m, c.d), c.valid);
    }
}

// ---- Adding ----

TEST_F(DatesTest, AddingCalendarUnits) {
    struct Case {
        const char* unit;
        double number;
        Date from;
        Date expected;
    };
    // Month, quarter and year steps keep the day of the month where it exists and otherwise take
    // the month's last day. 31 January plus one month is 28 February 2010 but 29 February 2012; a
    // quarter from 30 November is 28 February; a year from 29 February 2012 is 28 February 2013.
    // The units y and w add days, ww adds weeks, and the case of a unit does not matter.
    const Case cases[] = {
        {"m", 1, at(2010, 1, 31), at(2010, 2, 28)},
        {"m", 1, at(2012, 1, 31), at(2012, 2, 29)},
        {"m", -1, at(2010, 3, 31), at(2010, 2, 28)},
        {"m", 12, at(2010, 3, 15, 9, 30), at(2011, 3, 15, 9, 30)}, // the time of day stays
        {"m", -3, at(2010, 1, 15), at(2009, 10, 15)},
        {"q", 1, at(2010, 11, 30), at(2011, 2, 28)},
        {"yyyy", 1, at(2012, 2, 29), at(2013, 2, 28)},
        {"yyyy", -10, at(2010, 3, 15), at(2000, 3, 15)},
        {"d", 1, at(2010, 12, 31), at(2011, 1, 1)},
        {"d", -15, at(2010, 3, 15), at(2010, 2, 28)},
        {"y", 1, at(2010, 3, 15), at(2010, 3, 16)},
        {"w", 1, at(2010, 3, 15), at(2010, 3, 16)},
        {"ww", 2, at(2010, 3, 15), at(2010, 3, 29)},
        {"h", 2, at(2010, 3, 15, 23), at(2010, 3, 16, 1)},
        {"n", -30, at(2010, 3, 15, 0, 10), at(2010, 3, 14, 23, 40)},
        {"s", 86400, at(2010, 3, 15, 9, 30), at(2010, 3, 16, 9, 30)},
        {"D", 1, at(2010, 3, 15), at(2010, 3, 16)},   // units in any case
        {"d", 1.4, at(2010, 3, 15), at(2010, 3, 16)}, // whole numbers only
        {"d", 2.5, at(2010, 3, 15), at(2010, 3, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.number) + " from " + std::to_string(c.from));
        // 1.4 adds one day and 2.5 adds two, so a half is not rounded up.
        EXPECT_DOUBLE_EQ(dateAdd(QString::fromLatin1(c.unit), c.number, c.from), c.expected);
    }
}

TEST_F(DatesTest, AddingBeyondTheCalendarOrWithAnUnknownUnitIsAnInvalidCall) {
    // 2010 plus 8000 years is 10010, past the calendar's last year; adding a day to its last day
    // is refused the same way, as is an unknown unit.
    EXPECT_EQ(errorNumberOf([] { dateAdd(QStringLiteral("yyyy"), 8000, dateSerial(2010, 1, 1)); }),
              err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { dateAdd(QStringLiteral("d"), 1, dateSerial(9999, 12, 31)); }),
              err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { dateAdd(QStringLiteral("x"), 1, dateSerial(2010, 1, 1)); }),
              err::InvalidProcedureCall);
}

// ---- Differences ----

TEST_F(DatesTest, DifferencesCountTheBoundariesCrossed) {
    struct Case {
        Date from;
        Date to;
        int64_t years, quarters, months, weeks, days, hours, minutes, seconds;
    };
    // The last case spans 2008 to the end of 2020: 12 years, 12 × 4 + 3 = 51 quarters, 12 × 12 +
    // 11 = 155 months, 4748 days and so 4748 × 24 = 113952 hours, while weeks are whole spans of
    // seven days, 4748 / 7 = 678 after truncation.
    const Case cases[] = {
        // One day over New Year crosses a year, a quarter and a month.
        {at(2010, 12, 31), at(2011, 1, 1), 1, 1, 1, 0, 1, 24, 1440, 86400},
        {at(2010, 1, 1), at(2010, 12, 31), 0, 3, 11, 52, 364, 8736, 524160, 31449600},
        {at(2010, 1, 31), at(2010, 2, 1), 0, 0, 1, 0, 1, 24, 1440, 86400},
        // Backwards: negative, and whole weeks truncate toward zero.
        {at(2010, 3, 15), at(2010, 3, 2), 0, 0, 0, -1, -13, -312, -18720, -1123200},
        {at(2010, 3, 15), at(2010, 3, 15), 0, 0, 0, 0, 0, 0, 0, 0},
        {at(2008, 1, 1), at(2020, 12, 31), 12, 51, 155, 678, 4748, 113952, 6837120, 410227200},
    };
    // Every unit is asked of each pair; from 15 to 2 March, -13 days make -1 week because -13 / 7
    // truncates toward zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(dateDiff(QStringLiteral("yyyy"), c.from, c.to), c.years);
        EXPECT_EQ(dateDiff(QStringLiteral("q"), c.from, c.to), c.quarters);
        EXPECT_EQ(dateDiff(QStringLiteral("m"), c.from, c.to), c.months);
        EXPECT_EQ(dateDiff(QStringLiteral("w"), c.from, c.to), c.weeks);
        EXPECT_EQ(dateDiff(QStringLiteral("d"), c.from, c.to), c.days);
        EXPECT_EQ(dateDiff(QStringLiteral("h"), c.from, c.to), c.hours);
        EXPECT_EQ(dateDiff(QStringLiteral("n"), c.from, c.to), c.minutes);
        EXPECT_EQ(dateDiff(QStringLiteral("s"), c.from, c.to), c.seconds);
    }
}

TEST_F(DatesTest, DifferencesOfMomentsCountBoundariesNotLengths) {
    // 23:00 to 01:00 the next day is one day boundary, though only two hours long.
    EXPECT_EQ(dateDiff(QStringLiteral("d"), at(2010, 3, 15, 23), at(2010, 3, 16, 1)), 1);
    EXPECT_EQ(dateDiff(QStringLiteral("d"), at(2010, 3, 15, 1), at(2010, 3, 15, 23)), 0);
    EXPECT_EQ(dateDiff(QStringLiteral("h"), at(2010, 3, 15, 10, 59), at(2010, 3, 15, 11, 0)), 1);
    EXPECT_EQ(dateDiff(QStringLiteral("h"), at(2010, 3, 15, 10, 0), at(2010, 3, 15, 10, 59)), 0);
    EXPECT_EQ(dateDiff(QStringLiteral("n"), at(2010, 3, 15, 10, 0, 59), at(2010, 3, 15, 10, 1, 0)), 1);
    // One second before New Year to midnight already crosses a year boundary.
    EXPECT_EQ(dateDiff(QStringLiteral("yyyy"), at(2010, 12, 31, 23, 59, 59), at(2011, 1, 1)), 1);
}

TEST_F(DatesTest, CalendarWeeksCountTheSundaysCrossed) {
    // 13 March 2010 was a Saturday, 14 March a Sunday.
    EXPECT_EQ(dateDiff(QStringLiteral("ww"), at(2010, 3, 13), at(2010, 3, 14)), 1);
    // From a Sunday to the following Saturday crosses no Sunday, because the starting Sunday is
    // not counted; on to the next Sunday crosses one.
    EXPECT_EQ(dateDiff(QStringLiteral("ww"), at(2010, 3, 14), at(2010, 3, 20)), 0);
    EXPECT_EQ(dateDiff(QStringLiteral("ww"), at(2010, 3, 14), at(2010, 3, 21)), 1);
    // Backwards from Sunday 21 March to Saturday 13 March passes the Sundays 21 and 14, giving -2.
    EXPECT_EQ(dateDiff(QStringLiteral("ww"), at(2010, 3, 21), at(2010, 3, 13)), -2);
    // Serial 0 is a Saturday and serial 1 a Sunday, so the count works right at the zero date.
    EXPECT_EQ(dateDiff(QStringLiteral("ww"), at(1899, 12, 30), at(1899, 12, 31)), 1);
}

TEST_F(DatesTest, DifferenceInAnUnknownUnitIsAnInvalidCall) {
    // A unit must be one of the short codes; a full word such as days is refused.
    EXPECT_EQ(errorNumberOf([] { dateDiff(QStringLiteral("days"), 0, 1); }), err::InvalidProcedureCall);
}

// ---- Month names ----

TEST_F(DatesTest, MonthNamesComeFromTheLocale) {
    // A true second argument gives the short name, and a number outside 1 to 12 raises an invalid
    // call.
    EXPECT_EQ(monthName(1), u"January");
    EXPECT_EQ(monthName(10, true), u"Oct");
    EXPECT_EQ(monthName(12), u"December");
    EXPECT_EQ(errorNumberOf([] { monthName(0); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { monthName(13); }), err::InvalidProcedureCall);
    // After the locale is switched the same call gives the German name, so the name is taken from
    // the locale in force at the call.
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(monthName(3), u"März");
}
