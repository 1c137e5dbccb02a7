/*
 * Checks the note line: an mm/dd/yy date, a six-digit cell made of month, column and row, then
 * text whose CR LF is stored as U+00D5 U+00D2. A short line or a bad cell raises 13, and a cell
 * off the grid raises 9.
 */
#include "formats/NoteLine.h"
#include "LineCodecTable.h"

TEST(NoteLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // The stored break characters write back as the same bytes, and a colon later in the text
    // stays part of the text.
    ExpectLineTable<NoteRecord>(ParseNoteLine, FormatNoteLine,
                                {{"03/17/10:020302:Dentist"},
                                 {"04/01/10:030400:Trip"},
                                 {"05/01/10:040600:"},
                                 {"03/02/10:020200:Caf\xE9\xD5\xD2then: home"},
                                 {"03/01/10:0201", 13},
                                 {"", 13},
                                 {"03/02/10:02xx00:bad cell", 13},
                                 {"03/03/10:120300:month 12", 9},
                                 {"03/03/10:020700:column 7", 9}});
}

TEST(NoteLine, FieldsTextAndFileName) {
    const NoteRecord n = ParseNoteLine(QStringLiteral("03/17/10:020302:Dentist: at 9"));
    EXPECT_EQ(n.date, QStringLiteral("03/17/10"));
    // The cell splits in pairs, "02", "03" and "02", giving month 2, column 3 and row 2.
    EXPECT_EQ(n.cell, QStringLiteral("020302"));
    EXPECT_EQ(n.text, QStringLiteral("Dentist: at 9"));
    EXPECT_EQ(n.month, 2);
    EXPECT_EQ(n.column, 3);
    EXPECT_EQ(n.row, 2);
    const QString stored = EncodeNoteText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(stored, QStringLiteral("a\u00D5\u00D2b"));
    // DecodeNoteText turns the stored pair back into CR LF, so encoding and then decoding returns
    // the text.
    EXPECT_EQ(DecodeNoteText(stored), QStringLiteral("a\r\nb"));
    EXPECT_EQ(NotesFileName(2010), QStringLiteral("2010/Notes.dat"));
    // The year is padded to four digits: 987 gives the folder "0987".
    EXPECT_EQ(NotesFileName(987), QStringLiteral("0987/Notes.dat"));
}
