#include "CoreTestSupport.h"

#include <span>
#include <string>
#include <vector>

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

namespace {

// Every text the program writes with the locale's names, read back in the year it belongs to and, when it holds
// the whole year, as a person's text too.
class WrittenDatesReadBack : public DateParseTest, public ::testing::WithParamInterface<const char*> {};

struct Pattern {
    const char* pattern;
    bool wholeYear;
    bool withTime = false; // writes the time of a moment too
};

// How the text `p` writes for `d` reads back when it does not read as the day of `d` (and its time, when the text
// holds it); empty when it does.
std::string readBackFault(Date d, const Pattern& p) {
    const QString text = formatDate(d, QString::fromLatin1(p.pattern));
    const Date expected = p.withTime ? d : dateOnly(d);
    Date inYear = 0;
    Date typed = 0;
    const int inYearError = errorNumberOf([&] { inYear = cDateInYear(text, year(d)); });
    const int typedError = p.wholeYear ? errorNumberOf([&] { typed = cDate(text); }) : 0;
    if (inYearError == 0 && inYear == expected && typedError == 0 && (!p.wholeYear || typed == expected)) return {};
    return std::string(p.pattern) + ": \"" + text.toStdString() + "\" reads as " +
           (inYearError ? "error " + std::to_string(inYearError)
                        : formatDate(inYear, QStringLiteral("yyyy-mm-dd")).toStdString()) +
           " in its year and as " +
           (typedError ? "error " + std::to_string(typedError)
                       : formatDate(typed, QStringLiteral("yyyy-mm-dd")).toStdString());
}

// What the program writes: the numeric dates (the alert list and its date box, the birthday date box and line,
// the reports, the stored forms) and those with the locale's names (the date boxes and lists, the combos joined
// "mmmm d, yyyy", the status line).
const Pattern numericPatterns[] = {
    {"dd/mm/yy", false}, {"dd/mm", false}, {"Short Date", true}, {"General Date", true, true}, {"dd/mm/yyyy", true}};
const Pattern namedPatterns[] = {{"mmm dd, yyyy", true}, {"dd mmm, yyyy", true},  {"dd mmm yyyy", true},
                                 {"mmmm d, yyyy", true}, {"mmmm dd, yyyy", true}, {"d mmmm yyyy", true},
                                 {"Long Date", true},    {"Medium Date", false}};

// 1900, the leap days of 2000 and 2024, a moment and a day of 2026, the calendar's last day.
std::vector<Date> sampleDays() {
    return {dateSerial(1900, 1, 1),
            dateSerial(1900, 12, 31),
            dateSerial(2000, 2, 29),
            dateSerial(2024, 2, 29),
            dateSerial(2026, 7, 4) + timeSerial(18, 5, 9),
            dateSerial(2026, 12, 20),
            dateSerial(9999, 12, 31)};
}

// The first fault of `patterns` on `days` in the locale in force; empty when there is none, since one tells the
// fault and the rest would repeat it.
std::string firstReadBackFault(std::span<const Pattern> patterns, const std::vector<Date>& days) {
    for (const Date d : days) {
        for (const Pattern& p : patterns) {
            if (std::string fault = readBackFault(d, p); !fault.empty()) return fault;
        }
    }
    return {};
}

// How a time written with the locale's designators reads back when it does not read as itself; empty when it does.
std::string timeReadBackFault(int minutes) {
    const Date time = timeSerial(minutes / 60, minutes % 60, 0);
    const QString text = formatDate(dateSerial(2010, 3, 15) + time, QStringLiteral("hh:mm AMPM"));
    Date read = 0;
    const int error = errorNumberOf([&] { read = cDate(text); });
    if (error == 0 && read == time) return {};
    return "\"" + text.toStdString() + "\" reads as " +
           (error ? "error " + std::to_string(error) : formatDate(read, QStringLiteral("hh:mm:ss")).toStdString());
}

} // namespace

TEST_P(WrittenDatesReadBack, AsTheSameDayOverWholeYears) {
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    // A common year, a leap year and the first and last years of the calendar.
    for (const int y : {2010, 2012, 100, 9999}) {
        std::vector<Date> days;
        for (Date d = dateSerial(y, 1, 1); d <= dateSerial(y, 12, 31); d += 1)
            days.push_back(d);
        ASSERT_EQ(firstReadBackFault(namedPatterns, days), "");
        ASSERT_EQ(firstReadBackFault(numericPatterns, days), "");
    }
    // The times written with the locale's designators.
    for (int minutes = 0; minutes < 24 * 60; minutes += 7)
        ASSERT_EQ(timeReadBackFault(minutes), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, WrittenDatesReadBack,
                         ::testing::Values("C", "en_US", "de_DE", "fr_FR", "ru_RU", "ja_JP", "ko_KR", "zh_CN", "ar_EG",
                                           "he_IL"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The right-to-left locales mark their short date pattern with direction marks; what the program writes with
// their separator reads back.
TEST_F(DateParseTest, NumericDatesOfRightToLeftLocalesReadBackAsTheSameDay) {
    for (const char* locale : {"ar_EG", "ar_SA", "fa_IR", "he_IL"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(firstReadBackFault(numericPatterns, sampleDays()), "") << locale;
    }
}

// Every locale there is: the separator is a character a person sees, and what the program writes reads back.
TEST_F(DateParseTest, EveryLocaleWritesAVisibleSeparatorAndReadsItsDatesBack) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        const std::string name = locale.name().toStdString();
        const QString sep = dateSeparator();
        ASSERT_EQ(sep.size(), 1) << name;
        EXPECT_NE(sep.at(0).category(), QChar::Other_Format) << name << " U+" << std::hex << int(sep.at(0).unicode());
        EXPECT_EQ(firstReadBackFault(numericPatterns, sampleDays()), "") << name;
        EXPECT_EQ(firstReadBackFault(namedPatterns, sampleDays()), "") << name;
        for (const int minutes : {0, 1, 719, 720, 721, 1185, 1439})
            EXPECT_EQ(timeReadBackFault(minutes), "") << name;
    }
}

TEST_F(DateParseTest, ANameIsReadWholeAsTheLocaleWritesIt) {
    struct Case {
        const char* locale;
        const char* text;
        Date expected; // 0: no day
    };
    const Case cases[] = {
        {"ja_JP", "3月 11, 2010", at(2010, 3, 11)}, // not 3 November with "月" for Monday
        {"ja_JP", "3月 15, 2010", at(2010, 3, 15)},
        {"ja_JP", "1月 10, 2010", at(2010, 1, 10)},
        {"ja_JP", "11月 1, 2010", at(2010, 11, 1)},
        {"ja_JP", "15 3月 2010", at(2010, 3, 15)},
        {"ja_JP", "March 15, 2010", at(2010, 3, 15)}, // the English names still count
        {"ja_JP", "2010年3月15日月曜日", at(2010, 3, 15)},
        {"ja_JP", "13月 5, 2010", 0},
        {"ja_JP", "3月曜 5, 2010", 0},
        {"zh_CN", "三月 15, 2010", at(2010, 3, 15)},
        {"zh_CN", "3月 15, 2010", at(2010, 3, 15)},
        {"zh_CN", "十一月 5, 2010", at(2010, 11, 5)},
        {"zh_CN", "十月 5, 2010", at(2010, 10, 5)},
        {"ko_KR", "3월 11, 2010", at(2010, 3, 11)},
        {"vi_VN", "thg 1 10, 2010", at(2010, 1, 10)}, // a name holding a number
        {"vi_VN", "thg 10 1, 2010", at(2010, 10, 1)},
        {"he_IL", "15 ינו׳ 2010", at(2010, 1, 15)},
        {"he_IL", "יום שני, 15 במרץ 2010", at(2010, 3, 15)},
        {"es_ES", "lunes, 15 de marzo de 2010", at(2010, 3, 15)},
        {"es_ES", "15/03/2010 7:05 p. m.", at(2010, 3, 15, 19, 5)},
        {"es_ES", "mar 15, 2010", at(2010, 3, 15)}, // March, though Tuesday is "mar" too
        {"C", "Marches 5, 2010", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString text = QString::fromUtf8(c.text);
        if (c.expected == 0) {
            EXPECT_EQ(errorNumberOf([&] { cDate(text); }), err::TypeMismatch);
            continue;
        }
        const int error = errorNumberOf([&] { cDate(text); });
        EXPECT_EQ(error, 0);
        if (error == 0) {
            EXPECT_DOUBLE_EQ(cDate(text), c.expected);
        }
    }
}
