/*
 * Checks the holiday line: a dd/mm/yy date, a colon, then a description. ParseHolidayLine needs
 * the colon and raises 5 without it. SplitHolidayLine cuts by position alone and never fails.
 * HolidayDate builds the date key from a day, a month and a year.
 */
#include "formats/HolidayLine.h"
#include "LineCodecTable.h"

#include <tuple>

TEST(HolidayLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // Only the first colon separates the fields, so "Market: day" stays whole in the description.
    ExpectLineTable<HolidayRecord>(ParseHolidayLine, FormatHolidayLine,
                                   {{"01/12/10:Advent Sunday"},
                                    {"02/01/10:Market: day"},
                                    {"17/03/10:St Patrick"},
                                    {"01/01/09:Another year's"},
                                    {"24/12/10:"},
                                    {"14/07/10:F\xEAte nationale"},
                                    {"17/03/10", 5},
                                    {"", 5}});
}

TEST(HolidayLine, FieldsAndFileName) {
    const HolidayRecord h = ParseHolidayLine(QStringLiteral("02/01/10:Market: day"));
    EXPECT_EQ(h.date, QStringLiteral("02/01/10"));
    EXPECT_EQ(h.description, QStringLiteral("Market: day"));
    // The folder name and the year's file name are joined with no separator added: the folder name
    // carries its own slash.
    EXPECT_EQ(HolidaysFolderName + HolidayFileName(QStringLiteral("2010")),
              QStringLiteral("Holidays/2010Holidays.dat"));
}

// The manager's reading of a row by position gives back every line that reads, and never fails on one that
// does not: a short line is all date.
TEST(HolidayLine, ByPositionAloneEveryLineSplits) {
    // Every good line splits by position exactly as it does at the colon.
    ExpectLineTable<HolidayRecord>(
        SplitHolidayLine, FormatHolidayLine,
        {{"01/12/10:Advent Sunday"}, {"02/01/10:Market: day"}, {"24/12/10:"}, {"14/07/10:F\xEAte nationale"}});
    struct Case {
        const char* line;
        const char* date;
        const char* description;
    };
    for (const Case& c : {Case{"17/03/10", "17/03/10", ""}, Case{"1703", "1703", ""}, Case{"", "", ""},
                          Case{"17/03/10XSt Patrick", "17/03/10", "St Patrick"}}) {
        const HolidayRecord h = SplitHolidayLine(QString::fromLatin1(c.line));
        EXPECT_EQ(h.date, QString::fromLatin1(c.date)) << c.line;
        EXPECT_EQ(h.description, QString::fromLatin1(c.description)) << c.line;
    }
}

TEST(HolidayLine, ADayIsKeptUnderItsDayMonthAndTwoDigitYear) {
    for (const auto& [d, m, y, date] : {std::tuple{2, 1, 2010, "02/01/10"}, std::tuple{31, 12, 1999, "31/12/99"},
                                        std::tuple{1, 1, 2000, "01/01/00"}, std::tuple{17, 3, 2109, "17/03/09"}}) {
        EXPECT_EQ(HolidayDate(d, m, y), QString::fromLatin1(date));
    }
}
