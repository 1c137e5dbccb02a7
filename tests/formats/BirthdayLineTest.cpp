/*
 * Checks the birthday line codec: day/month, notice days, name and birth year, separated by colons
 * and kept as text. Good lines must write back byte for byte. A line of the wrong shape or a
 * notice that is not a number raises 13.
 */
#include "formats/BirthdayLine.h"
#include "LineCodecTable.h"

#include <tuple>

TEST(BirthdayLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // "ab/03" reads because the day and month are kept as text and are not checked at this stage;
    // "****" stands in the year field and also writes back unchanged.
    ExpectLineTable<BirthdayRecord>(ParseBirthdayLine, FormatBirthdayLine,
                                    {{"01/02:07:Ann:1980"},
                                     {"03/04:-1:Ren\xE9:****"},
                                     {"05/06:00:Bob:1990"},
                                     {"15/03:00:Ren\xE9\xE0:1980"},
                                     {"01/06:-1:Someone:1970"},
                                     {"20/03:10:Zed:1980"},
                                     // The day is looked at only when the birthday is placed in a year.
                                     {"ab/03:07:Ann:1980"},
                                     {"1", 13},
                                     {"", 13},
                                     {"15/03:xx:Ann:1980", 13}});
}

TEST(BirthdayLine, FieldsStandAtTheirPlaces) {
    // The notice "07" is held as "7", without its zero, yet the first table line shows that it is
    // written back as "07".
    const BirthdayRecord b = ParseBirthdayLine(QStringLiteral("03/04:07:Ann:****"));
    EXPECT_EQ(b.DayMonth, QStringLiteral("03/04"));
    EXPECT_EQ(b.NotifyDays, QStringLiteral("7"));
    EXPECT_EQ(b.Name, QStringLiteral("Ann"));
    EXPECT_EQ(b.BirthYear, QStringLiteral("****"));
    EXPECT_EQ(BirthdaysFileName, QStringLiteral("Birthdays.dat"));
}

TEST(BirthdayLine, ADayIsKeptUnderItsDayAndMonth) {
    // 29/02 is among the cases because the day-month is formed without a year, so a leap day is
    // accepted.
    for (const auto& [d, m, dayMonth] : {std::tuple{1, 2, "01/02"}, std::tuple{15, 3, "15/03"},
                                         std::tuple{31, 12, "31/12"}, std::tuple{29, 2, "29/02"}}) {
        EXPECT_EQ(BirthdayDayMonth(d, m), QString::fromLatin1(dayMonth));
        // It leads the line at the place the reader takes it from.
        EXPECT_EQ(ParseBirthdayLine(FormatBirthdayLine({BirthdayDayMonth(d, m), "7", "Ann", "1980"})).DayMonth,
                  QString::fromLatin1(dayMonth));
    }
}

TEST(BirthdayLine, AHandEditedNoticeIsWrittenBackAsItReads) {
    // Two places hold every number that two characters can spell.
    const auto fields = [](const BirthdayRecord& b) {
        return QStringList{b.DayMonth, b.NotifyDays, b.Name, b.BirthYear};
    };
    // A blank, a sign or a fraction in the notice each read without error, and so does a line with
    // no year. After writing and reading again, each gives the same four fields.
    ExpectEditedLineTable<BirthdayRecord>(
        ParseBirthdayLine, FormatBirthdayLine, fields,
        {{"01/02: 7:Ann:1980"}, {"01/02:+9:Ann:1980"}, {"01/02:-9:Ann:1980"}, {"01/02:.5:Ann:1980"}, {"01/02:99:Ann"}});
}
