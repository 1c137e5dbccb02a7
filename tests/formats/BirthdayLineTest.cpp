#include "formats/BirthdayLine.h"
#include "LineCodecTable.h"

TEST(BirthdayLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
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
    const BirthdayRecord b = ParseBirthdayLine(QStringLiteral("03/04:07:Ann:****"));
    EXPECT_EQ(b.DayMonth, QStringLiteral("03/04"));
    EXPECT_EQ(b.NotifyDays, QStringLiteral("7"));
    EXPECT_EQ(b.Name, QStringLiteral("Ann"));
    EXPECT_EQ(b.BirthYear, QStringLiteral("****"));
    EXPECT_EQ(BirthdaysFileName, QStringLiteral("Birthdays.dat"));
}
