#include "formats/MarkLine.h"
#include "LineCodecTable.h"

TEST(MarkLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    ExpectLineTable<MarkRecord>(ParseMarkLine, FormatMarkLine,
                                {{"00:05:00:255"},
                                 {"11:03:01:255"},
                                 {"11:04:02:128"},
                                 {"02:02:02:128-Dentist"},
                                 {"11:06:05:16777215-Caf\xE9 - then home"},
                                 {"12:00:00:255", 9},
                                 {"00:07:00:255", 9},
                                 {"00:00:06:255", 9},
                                 {"99:00:00:255", 9},
                                 {"00:00:01:red", 13},
                                 {"00:00", 13},
                                 {"", 13}});
}

TEST(MarkLine, TheNoteIsCutOffItsLine) {
    const MarkRecord m = ParseMarkLine(QStringLiteral("02:01:03:128-Dentist - at 9"));
    EXPECT_EQ(m.month, 2);
    EXPECT_EQ(m.column, 1);
    EXPECT_EQ(m.row, 3);
    EXPECT_EQ(m.colour, 128u);
    EXPECT_EQ(m.cut, QStringLiteral("02:01:03:128"));
    EXPECT_EQ(m.note, QStringLiteral("Dentist - at 9"));
    EXPECT_EQ(MarksFileName(2010), QStringLiteral("2010Marks.dat"));
    EXPECT_EQ(MarksBackupFileName(2011), QStringLiteral("2011Marks.bak"));
}
