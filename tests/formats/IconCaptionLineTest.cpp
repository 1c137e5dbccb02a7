/*
 * Checks the icon caption line: a three-digit picture number, a colon, then a caption that may
 * hold colons. Lines must write back as they read. A picture number that is not a number, or an
 * empty line, raises 13.
 */
#include "formats/IconCaptionLine.h"
#include "LineCodecTable.h"
#include "platform/core/Files.h"

TEST(IconCaptionLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    ExpectLineTable<IconCaptionRecord>(ParseIconCaptionLine, FormatIconCaptionLine,
                                       {{"000:Electricity"},
                                        {"005:"},
                                        {"143:Caf\xE9: open"},
                                        {"abc:New 5", 13},
                                        // A slot the file has no line for.
                                        {"", 13}});
}

TEST(IconCaptionLine, TheShippedFileReadsAndWritesAsItStands) {
    const QStringList lines = platform::readLines(QStringLiteral(VA_RESOURCES_DIR "/") + IconTagsFileName);
    // The shipped tags file must have exactly 96 lines, and each one must write back unchanged.
    ASSERT_EQ(lines.size(), 96);
    for (const QString& line : lines)
        EXPECT_EQ(FormatIconCaptionLine(ParseIconCaptionLine(line)), line);
}

TEST(IconCaptionLine, AHandEditedPictureNumberIsWrittenBackAsItReadsOrRefused) {
    const auto fields = [](const IconCaptionRecord& r) { return QStringList{QString::number(r.Picture), r.Caption}; };
    // Blank padding, "5e1" (50) and "&H5" (5) read and are written back in three digits. A
    // negative number, or 1e3 (1000), does not fit in three places and raises 6.
    ExpectEditedLineTable<IconCaptionRecord>(ParseIconCaptionLine, FormatIconCaptionLine, fields,
                                             {{"  5:Electricity"},
                                              {"5e1:Fifty"},
                                              {"&H5:Five"},
                                              {"999:Last"},
                                              // Numbers its three places cannot hold.
                                              {"-05:Electricity", 6},
                                              {"-1 :Electricity", 6},
                                              {"1e3:Electricity", 6}});
}
