/*
 * Checks that to-do lines read into a done flag and a text, and are written back the same way. The
 * first character is the mark and the rest is the text.
 */
#include "formats/ToDoLine.h"
#include "LineCodecTable.h"

TEST(ToDoLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // Each line in the table must read and then write back to exactly the same line, including a
    // line holding only the mark.
    ExpectLineTable<ToDoRecord>(ParseToDoLine, FormatToDoLine,
                                {{"\xF3Pay the rent"},
                                 {"\xF5"},
                                 {"\xF5"
                                  "Caf\xE9 at 9: \xF3 marks"},
                                 {"\xF3"}});
    // The first character is taken as the mark and is not part of the text.
    const ToDoRecord done = ParseToDoLine(QStringLiteral("\u00F3Rent"));
    EXPECT_TRUE(done.done);
    EXPECT_EQ(done.text, QStringLiteral("Rent"));
}

TEST(ToDoLine, AnyOtherMarkReadsOpenAndALineBreakIsWrittenAsABlank) {
    const ToDoRecord other = ParseToDoLine(QStringLiteral("xRent"));
    EXPECT_FALSE(other.done);
    EXPECT_EQ(other.text, QStringLiteral("Rent"));
    // CR LF, a lone CR and a lone LF each become one blank, so the record is written as a single
    // line.
    EXPECT_EQ(FormatToDoLine({true, QStringLiteral("a\r\nb\rc\nd")}), QStringLiteral("\u00F3a b c d"));
}
