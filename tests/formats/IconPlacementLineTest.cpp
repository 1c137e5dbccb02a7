/*
 * Checks the icon placement line "dd:ss Index:pp", which holds a day, a slot and a palette number.
 * An out-of-range slot or palette raises 9. A wrong label or non-digits raise 13.
 */
#include "formats/IconPlacementLine.h"
#include "LineCodecTable.h"

TEST(IconPlacementLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // Slot 3 reads for day 9 while slot 4 raises 9, and palette 95 reads while 96 raises 9.
    ExpectLineTable<IconPlacement>(ParseIconPlacementLine, FormatIconPlacementLine,
                                   {{"08:00 Index:05"},
                                    {"30:00 Index:01"},
                                    {"04:02 Index:17"},
                                    {"09:03 Index:40"},
                                    {"00:00 Index:95"},
                                    {"09:04 Index:40", 9},
                                    {"09:03 Index:96", 9},
                                    {"09:03 Place:40", 13},
                                    {"xx:00 Index:05", 13},
                                    {"09:03 Index:ab", 13},
                                    {"", 13}});
    // The three numbers come from their fixed places: "09", "03" and "40".
    const IconPlacement p = ParseIconPlacementLine(QStringLiteral("09:03 Index:40"));
    EXPECT_EQ(p.day, 9);
    EXPECT_EQ(p.slot, 3);
    EXPECT_EQ(p.palette, 40);
}

TEST(IconPlacementLine, AHandEditedNumberIsWrittenBackAsItReads) {
    const auto fields = [](const IconPlacement& p) {
        return QStringList{QString::number(p.day), QString::number(p.slot), QString::number(p.palette)};
    };
    // "-9", "+3", ".5" and even "XIndex" read, and each must write back to the same numbers. "1e"
    // is refused with 13.
    ExpectEditedLineTable<IconPlacement>(
        ParseIconPlacementLine, FormatIconPlacementLine, fields,
        {{" 8: 0 Index: 5"}, {"-9:00 Index:05"}, {"08:+3 Index:.5"}, {"08:00 XIndex:05"}, {"1e:00 Index:05", 13}});
}
