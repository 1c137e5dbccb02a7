#include "CoreTestSupport.h"

using namespace platform;

namespace {

class DateParseTest : public CoreTest {};

Date at(int y, int mo, int d, int h = 0, int n = 0, int s = 0) {
    return dateSerial(y, mo, d) + timeSerial(h, n, s);
}

} // namespace

TEST_F(DateParseTest, TextsThatNameADay) {
    struct Case {
        const char* text;
        Date expected;
    };
    // The clock stands at 15 March 2010: a text without a year is a day of 2010.
    const Case cases[] = {
        {"15/03/2010", at(2010, 3, 15)},
        {"5/3/2010", at(2010, 3, 5)},
        {"05/03/10", at(2010, 3, 5)},
        {"1/1/30", at(1930, 1, 1)},
        {"31/12/29", at(2029, 12, 31)},
        {"01/01/00", at(2000, 1, 1)},
        {"15-03-2010", at(2010, 3, 15)},
        {"15.03.2010", at(2010, 3, 15)},
        {" 15 / 03 / 2010 ", at(2010, 3, 15)},
        {"2010-03-15", at(2010, 3, 15)},
        {"15/03", at(2010, 3, 15)},
        {"Mar 15, 2010", at(2010, 3, 15)},
        {"Mar 05, 2010", at(2010, 3, 5)},
        {"March 5, 2009", at(2009, 3, 5)},
        {"October 16, 2008", at(2008, 10, 16)},
        {"oct 16, 2008", at(2008, 10, 16)},
        {"16 Oct 2008", at(2008, 10, 16)},
        {"16 Oct, 2008", at(2008, 10, 16)},
        {"2008 Oct 16", at(2008, 10, 16)},
        {"March 5", at(2010, 3, 5)},
        {"Monday, 15 March 2010", at(2010, 3, 15)},
        {"Mon 15 Mar 2010", at(2010, 3, 15)},
        {"29/02/2012", at(2012, 2, 29)},
        {"15/03/2010 09:30", at(2010, 3, 15, 9, 30)},
        {"15/03/2010 9:30:15", at(2010, 3, 15, 9, 30, 15)},
        {"15/03/2010 07:00 PM", at(2010, 3, 15, 19, 0)},
        {"9:30 15/03/2010", at(2010, 3, 15, 9, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_TRUE(isDate(text));
        EXPECT_DOUBLE_EQ(cDate(text), c.expected);
    }
}

TEST_F(DateParseTest, TimesAloneHaveNoDate) {
    struct Case {
        const char* text;
        int h, n, s;
    };
    const Case cases[] = {
        {"7:00 PM", 19, 0, 0},   {"7 PM", 19, 0, 0},  {"07:00 pm", 19, 0, 0},      {"12:00 AM", 0, 0, 0},
        {"12:30 PM", 12, 30, 0}, {"12 AM", 0, 0, 0},  {"11:59:59 PM", 23, 59, 59}, {"9:30", 9, 30, 0},
        {"23:15:01", 23, 15, 1}, {"1:05AM", 1, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(cDate(QString::fromLatin1(c.text)), timeSerial(c.h, c.n, c.s));
    }
}

TEST_F(DateParseTest, TextsThatNameNoDayAreATypeMismatch) {
    const char* texts[] = {
        "",
        "   ",
        "abc",
        "5",
        "2010",
        "31/04/2010", // no 31 April
        "29/02/2010",
        "30/02/2010",
        "32/01/2010",
        "15/13/2010",
        "0/1/2010",
        "March 5, ",    // the date selector with its year left empty
        "March , 2009", // and with its day left empty
        " , 2009",
        "15//2010",
        "/15/03/2010",
        "15/03/2010/",
        "Oct 2008", // a month, not a day
        "10/2008",
        "Oct",
        "Oct Nov 5",
        "15/03/2010 25:00",
        "15/03/2010 10:60",
        "13:00 PM",
        "15/03/2010 AM",
        "1/1/99999",
        "1/1/0099",
        "15/03/2010 x",
        "15 Mars 2010",
        "15/03/2010 09:30 09:45",
        "9:",
        ":30",
        "15_03_2010",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorNumberOf([&] { cDate(QString::fromLatin1(text)); }), err::TypeMismatch);
        EXPECT_FALSE(isDate(QString::fromLatin1(text)));
    }
}

TEST_F(DateParseTest, WhatTheProgramWritesReadsBackAsTheSameDay) {
    const Date days[] = {at(2010, 3, 15), at(2008, 1, 1), at(2020, 12, 31), at(2029, 2, 28),
                         at(2030, 1, 1),  at(2045, 7, 4), at(1935, 10, 9),  at(2099, 12, 31)};
    const char* patterns[] = {"Short Date",   "Long Date",  "General Date", "mmm dd, yyyy",
                              "dd mmm, yyyy", "dd/mm/yyyy", "mmmm d, yyyy", "d mmmm yyyy"};
    for (const Date d : days) {
        for (const char* pattern : patterns) {
            const QString text = formatDate(d, QString::fromLatin1(pattern));
            SCOPED_TRACE(text.toStdString());
            EXPECT_DOUBLE_EQ(cDate(text), d);
        }
    }
    const Date moment = at(2031, 5, 6, 19, 45, 12);
    EXPECT_DOUBLE_EQ(cDate(formatDate(moment, QStringLiteral("General Date"))), moment);
    EXPECT_DOUBLE_EQ(cDate(formatDate(moment, QStringLiteral("hh:mm AMPM"))), timeSerial(19, 45, 0));
    EXPECT_DOUBLE_EQ(cDate(formatDate(moment, QStringLiteral("hh:mm:ss AM/PM "))), timeSerial(19, 45, 12));
}

TEST_F(DateParseTest, TwoDigitYearsOfAKnownYearKeepItsCentury) {
    struct Case {
        const char* text;
        int knownYear;
        Date expected;
    };
    const Case cases[] = {
        {"01/01/30", 2030, at(2030, 1, 1)},    {"15/03/45", 2045, at(2045, 3, 15)},
        {"31/12/99", 2099, at(2099, 12, 31)},  {"01/01/00", 2100, at(2100, 1, 1)},
        {"15/03/10", 2010, at(2010, 3, 15)},   {"15/03", 2031, at(2031, 3, 15)},
        {"15/03/1990", 2030, at(1990, 3, 15)}, // a full year is taken as written
        {"29/02/32", 2032, at(2032, 2, 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(cDateInYear(QString::fromLatin1(c.text), c.knownYear), c.expected);
    }
    // What a person types still goes through the window.
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("01/01/30")), at(1930, 1, 1));
    EXPECT_EQ(errorNumberOf([] { cDateInYear(QStringLiteral("29/02/30"), 2030); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { cDateInYear(QString(8, QChar(0)), 2030); }), err::TypeMismatch);
}

TEST_F(DateParseTest, ADayWithoutAYearTakesTheClocksYear) {
    setFixedNow(at(2031, 6, 1, 12, 0));
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("15/03")), at(2031, 3, 15));
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("March 5")), at(2031, 3, 5));
}

TEST_F(DateParseTest, TheLocalesNamesAndSeparatorAreRead) {
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("15.03.2010")), at(2010, 3, 15));
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("15. März 2010")), at(2010, 3, 15));
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("16. Okt. 2008")), at(2008, 10, 16));
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("Montag, 15. März 2010")), at(2010, 3, 15));
    EXPECT_DOUBLE_EQ(cDate(formatDate(at(2010, 10, 16), QStringLiteral("Long Date"))), at(2010, 10, 16));
    EXPECT_DOUBLE_EQ(cDate(formatDate(at(2010, 10, 16), QStringLiteral("mmm dd, yyyy"))), at(2010, 10, 16));
    // The English names the program's own texts may hold still count.
    EXPECT_DOUBLE_EQ(cDate(QStringLiteral("March 15, 2010")), at(2010, 3, 15));
}
