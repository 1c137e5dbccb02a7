/*
 * Checks the mark line: month, column, row and colour, separated by colons, with an optional note
 * after a dash. The record keeps the part before the note as `cut`. A month, column or row off the
 * grid raises 9. A non-numeric part or a short line raises 13.
 */
#include "formats/MarkLine.h"
#include "LineCodecTable.h"

TEST(MarkLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // These cases read month 11, column 6 and row 5, but 12, 7, 6 and 99 are refused with 9.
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
    // The first dash after the colour starts the note, so the later " - " stays inside the note.
    const MarkRecord m = ParseMarkLine(QStringLiteral("02:01:03:128-Dentist - at 9"));
    EXPECT_EQ(m.month, 2);
    EXPECT_EQ(m.column, 1);
    EXPECT_EQ(m.row, 3);
    EXPECT_EQ(m.colour, 128u);
    EXPECT_EQ(m.cut, QStringLiteral("02:01:03:128"));
    EXPECT_EQ(m.note, QStringLiteral("Dentist - at 9"));
    EXPECT_EQ(MarksFileName(2010), QStringLiteral("2010Marks.dat"));
    // The backup name uses the same year prefix as the marks file, with ".bak" in place of ".dat".
    EXPECT_EQ(MarksBackupFileName(2011), QStringLiteral("2011Marks.bak"));
}

TEST(MarkLine, AHandEditedColourIsWrittenBackAsItReadsOrRefused) {
    const auto fields = [](const MarkRecord& m) {
        return QStringList{QString::number(m.month), QString::number(m.column), QString::number(m.row),
                           QString::number(m.colour), m.note};
    };
    // The colour is written back in decimal, and 2147483647 is the largest here that reads again.
    // 4294967295, &HFFFFFFFF, &HFFFF and &H80000000 are refused with 6 instead of being written in
    // a form that would not read.
    ExpectEditedLineTable<MarkRecord>(ParseMarkLine, FormatMarkLine, fields,
                                      {{" 1:03:01:255"},
                                       {"11:03:01: 255"},
                                       {"11:03:01:254.5"},
                                       {"11:03:01:1e3"},
                                       {"11:03:01:&HFF"},
                                       {"11:03:01:&HFF0000-Dentist"},
                                       {"11:03:01:2147483647"},
                                       // A colour the writer would put as a number too large to read again.
                                       {"11:03:01:&HFFFFFFFF", 6},
                                       {"11:03:01:&HFFFF", 6},
                                       {"11:03:01:&H80000000-Dentist", 6},
                                       {"11:03:01:4294967295", 6},
                                       // Its sign would start the note.
                                       {"11:03:01:-1", 13}});
}
