/*
 * Checks the marker colour line: a caption, a colon, a colour number, and a trailing "*" that
 * marks the marker hidden. Lines write back unchanged. A line with no colon, or a colour that is
 * not a number, raises 13.
 */
#include "formats/MarkerLine.h"
#include "LineCodecTable.h"
#include "platform/core/Files.h"

TEST(MarkerLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // An empty caption reads; "Travel*" has no colon and is refused even with its star.
    ExpectLineTable<MarkerRecord>(ParseMarkerLine, FormatMarkerLine,
                                  {{"Account Payable:128"},
                                   {"Holiday:16711680*"},
                                   {"Caf\xE9:0"},
                                   {":255"},
                                   {"Travel", 13},
                                   {"Travel*", 13},
                                   {"", 13},
                                   {"Dining:red", 13}});
}

TEST(MarkerLine, TheShippedTableReadsAndWritesAsItStands) {
    const QStringList lines = platform::readLines(QStringLiteral(VA_RESOURCES_DIR "/") + MarkerColorsFileName);
    // The shipped marker table must have exactly 14 lines, and each one must write back as it
    // stands.
    ASSERT_EQ(lines.size(), 14);
    for (const QString& line : lines)
        EXPECT_EQ(FormatMarkerLine(ParseMarkerLine(line)), line);
    // The star is taken off before the colour is read, so 255 reads as the colour and hidden is
    // set.
    const MarkerRecord hidden = ParseMarkerLine(QStringLiteral("Holiday:255*"));
    EXPECT_EQ(hidden.caption, QStringLiteral("Holiday"));
    EXPECT_EQ(hidden.colour, 255u);
    EXPECT_TRUE(hidden.hidden);
}

TEST(MarkerLine, AHandEditedColourIsWrittenBackAsItReadsOrRefused) {
    const auto fields = [](const MarkerRecord& m) {
        return QStringList{m.caption, QString::number(m.colour), m.hidden ? "hidden" : "shown"};
    };
    // "-0" reads as 0, but -4 and 4294967292 raise 6. A star after a hand-edited number is kept on
    // the written line.
    ExpectEditedLineTable<MarkerRecord>(ParseMarkerLine, FormatMarkerLine, fields,
                                        {{"Holiday: 255"},
                                         {"Holiday:1e3"},
                                         {"Holiday:&HFF*"},
                                         {"Holiday:-0"},
                                         {"Holiday:2147483647*"},
                                         {"Holiday:-4", 6},
                                         {"Holiday:-4*", 6},
                                         {"Holiday:&HFFFFFFFF", 6},
                                         {"Holiday:&HFFFF", 6},
                                         {"Holiday:4294967292", 6}});
}
