#include "formats/HolidayLine.h"
#include "LineCodecTable.h"

TEST(HolidayLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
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
    EXPECT_EQ(HolidaysFolderName + HolidayFileName(QStringLiteral("2010")),
              QStringLiteral("Holidays/2010Holidays.dat"));
}
