#include "notes/NotesFixture.h"

#include "calendar/Painters.h"
#include "platform/forms/ListBox.h"

#include <QFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::Date;
using platform::dateSerial;
using platform::MsgResult;

namespace {

const QString O_Tilde = QString(QChar(0xD5));

QStringList storeKeys() {
    return QStringList(ThisYearsNotes.keys.begin(), ThisYearsNotes.keys.end());
}

} // namespace

class NotesStoreTest : public NotesFixture {};

TEST_F(NotesStoreTest, AWindowsFileReadsWholeAndIsWrittenBackByteForByte) {
    // A text may hold ':'; the two code-page characters stand for a line break; the last line lacks its CR LF.
    const QByteArray file = noteLine("03/02/10", "020201", "Call: Bob at 10:30") +
                            noteLine("03/17/10", "020302", QString("Line one") + QChar(0xD5) + QChar(0xD2) + "two") +
                            noteLine("12/31/10", "110504", "Year end").chopped(2);
    writeNotes(2010, file);
    ReadNotesOfYear(2010);

    ASSERT_EQ(int(ThisYearsNotes.records.size()), 3);
    EXPECT_EQ(ThisYearsNotes.records[0].text, "Call: Bob at 10:30");
    EXPECT_EQ(ThisYearsNotes.records[2].text, "Year end");
    EXPECT_EQ(ThisYearsNotes.records[1].cell, "020302");
    EXPECT_EQ(storeKeys(), QStringList({"03/02/10", "03/17/10", "12/31/10"}));
    EXPECT_TRUE(ThisYearsNoteFlags[2][3][2]);
    EXPECT_TRUE(ThisYearsNoteFlags[11][5][4]);
    EXPECT_FALSE(ThisYearsNoteFlags[2][4][2]);

    openDay(dateSerial(2010, 3, 17));
    EXPECT_EQ(frmNotes().txtNotes->Text(), "Line one\r\ntwo");
    EXPECT_EQ(ThisYearsNotes.records[1].text.right(3), "two") << "the store keeps its stored form";
    dialogs().setAutoAcknowledge(true);
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2010), file + "\r\n");
    EXPECT_EQ(boxes(), QStringList({"Notes Saved"}));
}

struct SavedText {
    const char* name;
    QString typed;
    std::optional<QByteArray> stored; // after the second ':'; none when the day has no line
};

void PrintTo(const SavedText& c, std::ostream* os) {
    *os << c.name;
}

class NotesSavedTextTest : public NotesStoreTest, public ::testing::WithParamInterface<SavedText> {};

TEST_P(NotesSavedTextTest, TheLineHoldsTheTextAsTheWindowsProgramWroteIt) {
    const SavedText& c = GetParam();
    const QByteArray other = noteLine("04/01/10", "030400", "Other day");
    writeNotes(2010, noteLine("03/17/10", "020302", "Before") + other);
    dialogs().setAutoAcknowledge(true);
    openDay(dateSerial(2010, 3, 17));
    frmNotes().txtNotes->setText(c.typed);
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());

    const QByteArray expected = c.stored ? "03/17/10:020302:" + *c.stored + "\r\n" + other : other;
    EXPECT_EQ(notesFile(2010), expected);
    EXPECT_EQ(ThisYearsNoteFlags[2][3][2], c.stored.has_value()) << "after the re-read";
    EXPECT_EQ(storeKeys().contains("03/17/10"), c.stored.has_value());
    EXPECT_FALSE(NotesChanged);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotesSavedTextTest,
                         ::testing::Values(SavedText{"Emptied", "", std::nullopt},
                                           SavedText{"SpacesOnly", "   ", std::nullopt},
                                           SavedText{"LineBreaksOnly", "\r\n\r\n", QByteArray("\xD5\xD2\xD5\xD2")},
                                           SavedText{"TabIsText", "\t", QByteArray("\t")},
                                           SavedText{"LinesWithSpacesKept", " a\r\n b ", QByteArray(" a\xD5\xD2 b ")},
                                           SavedText{"ColonsKept", "a:b:c", QByteArray("a:b:c")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesStoreTest, ACapitalOWithTildeTypedComesBackAsALineBreak) {
    dialogs().setAutoAcknowledge(true);
    openDay(dateSerial(2010, 3, 17));
    frmNotes().txtNotes->setText("A" + O_Tilde + QString(QChar(0xD2)) + "B");
    frmNotes().mnuFileSave_Click();
    Unload(frmNotes());
    openDay(dateSerial(2010, 3, 17));
    EXPECT_EQ(frmNotes().txtNotes->Text(), "A\r\nB");
}

TEST_F(NotesStoreTest, AnEmptyNoteOfAYearWithoutNotesWritesAZeroByteFileInANewFolder) {
    ASSERT_FALSE(exists("2011"));
    dialogs().setAutoAcknowledge(true);
    openDay(dateSerial(2011, 1, 1));
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_TRUE(exists("2011/Notes.dat"));
    EXPECT_EQ(notesFile(2011), QByteArray());
    EXPECT_EQ(boxes(), QStringList({"Notes Saved"}));
}

TEST_F(NotesStoreTest, AYearWithoutAFileEmptiesTheKeyList) {
    writeNotes(2010, noteLine("03/17/10", "020302", "Dentist"));
    ReadNotesOfYear(2010);
    ASSERT_EQ(int(ThisYearsNotes.keys.size()), 1);
    ReadNotesOfYear(2012);
    EXPECT_EQ(int(ThisYearsNotes.keys.size()), 0);
    EXPECT_EQ(int(ThisYearsNotes.records.size()), 0);
    EXPECT_FALSE(ThisYearsNoteFlags[2][3][2]);
}

TEST_F(NotesStoreTest, ABadLineCostsOnlyItselfAndSlotsStayInKeyOrder) {
    dialogs().setAutoAcknowledge(true);
    writeNotes(2010, noteLine("05/01/10", "040600", "May") +          // out of order
                         QByteArray("03/01/10:0201\r\n") +            // shorter than 16 characters
                         noteLine("03/02/10", "02xx00", "bad cell") + // not a number
                         noteLine("03/03/10", "120300", "month 12") + // outside the grid
                         noteLine("03/04/10", "020400", "March 4") +
                         noteLine("05/01/10", "040600", "May again")); // a second line for a day

    EXPECT_EQ(errorReportsOf("ReadThisYearsNotes"), 1) << qPrintable(boxes().join("\n"));
    EXPECT_TRUE(boxes().value(0).contains("Error Number: 13"));
    ASSERT_EQ(int(ThisYearsNotes.records.size()), 2);
    EXPECT_EQ(storeKeys(), QStringList({"03/04/10", "05/01/10"}));
    EXPECT_EQ(ThisYearsNotes.records[0].date, "03/04/10");
    EXPECT_EQ(ThisYearsNotes.records[1].text, "May");

    // The next save keeps every good note, in key order, and adds the new one first.
    dialogs().clear();
    openDay(dateSerial(2010, 1, 2));
    frmNotes().txtNotes->setText("New Year");
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2010), dayLine(dateSerial(2010, 1, 2), "New Year") + noteLine("03/04/10", "020400", "March 4") +
                                   noteLine("05/01/10", "040600", "May"));
}

// A year has at most 366 days, so its store has at most 366 slots: a line whose key names no day of the
// file's year is a bad line like any other, however many there are.
TEST_F(NotesStoreTest, LinesWhoseKeyIsNoDayOfTheYearCostOnlyThemselves) {
    struct BadKey {
        const char* key;
        const char* why;
    };
    const BadKey bad[] = {{"NNNNNNNN", "no date at all"},   {"03/17/09", "a day of another year"},
                          {"02/29/10", "a day 2010 lacks"}, {"13/01/10", "month 13"},
                          {"00/10/10", "month 0"},          {"03/00/10", "day 0"},
                          {"03-17-10", "no slashes"},       {" 3/17/10", "a blank for a digit"}};
    const QByteArray good = noteLine("03/04/10", "020400", "March 4");
    QByteArray file;
    for (const BadKey& b : bad)
        file += noteLine(b.key, "020302", b.why);
    dialogs().setAutoAcknowledge(true);
    writeNotes(2010, file + good);

    EXPECT_EQ(errorReportsOf("ReadThisYearsNotes"), 1) << qPrintable(boxes().join("\n"));
    EXPECT_TRUE(boxes().value(0).contains("Error Number: 13"));
    EXPECT_EQ(storeKeys(), QStringList({"03/04/10"}));
    EXPECT_FALSE(ThisYearsNoteFlags[2][3][2]) << "no bad line flags its cell";

    // The next save keeps the good note and drops the bad lines.
    dialogs().clear();
    openDay(dateSerial(2010, 3, 17));
    frmNotes().txtNotes->setText("Dentist");
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2010), good + dayLine(dateSerial(2010, 3, 17), "Dentist"));
}

// Forty thousand lines of no date, then one real note: the note is opened, typed into and saved by its keys.
TEST_F(NotesStoreTest, AYearFileOfFortyThousandJunkLinesStillSavesTheTypedNote) {
    QByteArray file;
    for (int i = 0; i < 40000; ++i)
        file += QByteArray::number(i).rightJustified(8, '0') + ":000003:junk\r\n";
    const Date party = dateSerial(2026, 12, 16);
    file += dayLine(party, "Party");
    writeFile(notesPath(2026), file);

    dialogs().setAutoAcknowledge(true);
    openDay(party);
    FrmNotes& e = frmNotes();
    EXPECT_EQ(e.txtNotes->Text(), "Party");
    EXPECT_EQ(errorReportsOf("ReadThisYearsNotes"), 1);
    EXPECT_EQ(int(ThisYearsNotes.records.size()), 1);
    e.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window()));
    editorBox()->setFocus();
    QTest::keyClick(editorBox(), Qt::Key_End, Qt::ControlModifier);
    type(" at 8");
    dialogs().clear();
    QTest::keyClick(editorBox(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(boxes(), QStringList({"Notes Saved"}));
    EXPECT_EQ(notesFile(2026), dayLine(party, "Party at 8"));
    EXPECT_FALSE(NotesChanged);
}

TEST_F(NotesStoreTest, AReadOnlyFileFailsTheSaveAndTheCloseQuestionKeepsTheEdits) {
    const QByteArray file = noteLine("03/17/10", "020302", "Dentist");
    writeNotes(2010, file);
    QFile::setPermissions(path(notesPath(2010)), QFile::ReadOwner);
    openDay(dateSerial(2010, 3, 17));
    frmNotes().Show();
    type("!");
    ASSERT_TRUE(NotesChanged);

    dialogs().answer(MsgResult::Yes); // save the changes?
    dialogs().answer(MsgResult::OK);  // the error report
    EXPECT_FALSE(Unload(frmNotes()));

    EXPECT_EQ(errorReportsOf("SaveThisYearsNotes"), 1);
    EXPECT_TRUE(boxes().join("\n").contains("Error Number: 75"));
    EXPECT_FALSE(boxes().contains("Notes Saved"));
    EXPECT_TRUE(NotesFormOpen);
    EXPECT_TRUE(NotesChanged);
    EXPECT_EQ(frmNotes().txtNotes->Text(), "!Dentist");
    EXPECT_EQ(notesFile(2010), file);
}

// A save killed part-way, again and again at random moments, leaves either the old file or the new one
// whole, never a part of either.
TEST_F(NotesStoreTest, ASaveKilledPartWayLeavesTheOldFileWhole) {
    QByteArray a, b;
    for (int d = 0; d < 366; ++d) {
        const Date day = dateSerial(2012, 1, 1) + d;
        a += dayLine(day, QString(1000, 'a'));
        b += dayLine(day, QString(1000, 'b'));
    }
    writeNotes(2012, a);
    ReadNotesOfYear(2012);
    dialogs().setAutoAcknowledge(true);
    for (int round = 0; round < 6; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Rewrites the year again and again, alternating the two versions, until killed.
            for (int i = 0;; ++i) {
                for (NoteRecord& note : ThisYearsNotes.records)
                    note.text = QString(1000, i % 2 ? 'a' : 'b');
                NoteIndexPreset = true;
                SaveThisYearsNotes();
            }
        }
        usleep(useconds_t(20000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = notesFile(2012);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST_F(NotesStoreTest, EveryDaysCellKeyIsWhereTheDateGridPutsIt) {
    for (int y : {2010, 2011, 2016, 2031}) {
        SelectedDate = dateSerial(y, 6, 1);
        SetDateVariables();
        ClearDateHolders();
        AssignThisYearsDateHolders();
        for (int m = 0; m < 12; ++m)
            for (int c = 0; c < 7; ++c)
                for (int r = 0; r < 6; ++r) {
                    const QString cell = ThisYearsDateHolders[size_t(m)][size_t(c)][size_t(r)];
                    if (cell.at(0) == QChar(0)) continue;
                    const Date d = platform::cDateInYear(cell, y);
                    ASSERT_EQ(NoteCellOf(d), CellKey(m, c, r)) << qPrintable(cell);
                    ASSERT_EQ(NoteKeyOf(d), ReverseDate(cell, true));
                }
    }
}

// The six-month view from November 2008 keeps 2009's notes in the next year's store.
TEST_F(NotesStoreTest, AcrossNewYearEachDaysNoteGoesToItsOwnYearsFile) {
    writeNotes(2008, dayLine(dateSerial(2008, 11, 15), "November"));
    writeNotes(2009, dayLine(dateSerial(2009, 1, 15), "January"));
    SelectedDate = dateSerial(2008, 11, 1);
    SetDateVariables();
    Show6MonthCalendar();
    ASSERT_TRUE(SpansNextYear);
    dialogs().setAutoAcknowledge(true);

    openDay(dateSerial(2009, 1, 15));
    EXPECT_EQ(frmNotes().txtNotes->Text(), "January");
    EXPECT_EQ(NextYearsNoteIndex, 0);
    frmNotes().txtNotes->setText("January!");
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    openDay(dateSerial(2008, 11, 15));
    EXPECT_EQ(frmNotes().txtNotes->Text(), "November");
    frmNotes().txtNotes->setText("November!");
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());

    EXPECT_EQ(notesFile(2009), dayLine(dateSerial(2009, 1, 15), "January!"));
    EXPECT_EQ(notesFile(2008), dayLine(dateSerial(2008, 11, 15), "November!"));
    EXPECT_EQ(errorReportsOf("SaveNextYearsNotes") + errorReportsOf("SaveThisYearsNotes"), 0);
}

// A save that is not read back (the program was closing) leaves the new slot last in the arrays while its key
// is sorted into the key list; the next save of another day still files the text under that day.
TEST_F(NotesStoreTest, ASaveFindsItsSlotByDateWhateverTheKeyListsOrder) {
    struct Store {
        const char* name;
        int year;
        Date newDay, oldDay, otherDay;
    };
    // From November 2008 the six-month view keeps 2009's notes in the next year's store.
    const Store stores[] = {
        {"this year's", 2010, dateSerial(2010, 3, 17), dateSerial(2010, 3, 20), dateSerial(2010, 3, 25)},
        {"next year's", 2009, dateSerial(2009, 1, 17), dateSerial(2009, 1, 20), dateSerial(2009, 1, 25)},
    };
    dialogs().setAutoAcknowledge(true);
    for (const Store& s : stores) {
        SCOPED_TRACE(s.name);
        writeNotes(s.year, dayLine(s.oldDay, "Party") + dayLine(s.otherDay, "Trip"));
        SelectedDate = s.year == 2009 ? dateSerial(2008, 11, 1) : dateSerial(2010, 3, 1);
        SetDateVariables();
        if (s.year == 2009) Show6MonthCalendar();
        ASSERT_EQ(NoteInNextYearsStore(s.newDay), s.year == 2009);

        openDay(s.newDay);
        frmNotes().txtNotes->setText("Dentist");
        ASSERT_TRUE(SaveOpenNote(false));
        openDay(s.oldDay);
        ASSERT_EQ(frmNotes().txtNotes->Text(), "Party");
        frmNotes().txtNotes->setText("Party at 8");
        ASSERT_TRUE(SaveOpenNote(false));

        EXPECT_EQ(notesFile(s.year),
                  dayLine(s.newDay, "Dentist") + dayLine(s.oldDay, "Party at 8") + dayLine(s.otherDay, "Trip"));
        Unload(frmNotes());
    }
}

struct LineFeedFile {
    const char* name;
    QByteArray bytes;
    QStringList readDays;    // the key list after the read
    int lineHoldingLineFeed; // 1-based
    Date openedDay;          // a day the bad line held, opened and typed into
    QByteArray afterMendedSave;
};

void PrintTo(const LineFeedFile& c, std::ostream* os) {
    *os << c.name;
}

class NotesLineFeedTest : public NotesStoreTest, public ::testing::WithParamInterface<LineFeedFile> {};

// Lines that end in a line feed alone are not the Windows program's: the reader says so and leaves the line
// out, and no save writes the file over until it reads whole again.
TEST_P(NotesLineFeedTest, AFileWithLineFeedLinesIsReportedAndNeverWrittenOver) {
    const LineFeedFile& c = GetParam();
    const QString lineError = "Error Description: Type mismatch: 2010/Notes.dat line " +
                              QString::number(c.lineHoldingLineFeed) + " does not end in CR LF";
    dialogs().setAutoAcknowledge(true);
    writeNotes(2010, c.bytes);
    EXPECT_EQ(errorReportsOf("ReadThisYearsNotes"), 1) << qPrintable(boxes().join("\n"));
    EXPECT_TRUE(boxes().join("\n").contains(lineError)) << qPrintable(boxes().join("\n"));
    EXPECT_EQ(storeKeys(), c.readDays);

    dialogs().clear();
    openDay(c.openedDay);
    EXPECT_EQ(frmNotes().txtNotes->Text(), "") << "no day holds the merged lines";
    type("x");
    EXPECT_FALSE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(errorReportsOf("SaveThisYearsNotes"), 1);
    EXPECT_TRUE(boxes().join("\n").contains("Error Number: 13"));
    EXPECT_TRUE(boxes().join("\n").contains(lineError)) << qPrintable(boxes().join("\n"));
    EXPECT_FALSE(boxes().contains("Notes Saved"));
    EXPECT_TRUE(NotesChanged) << "the typed text is still unsaved";
    EXPECT_EQ(notesFile(2010), c.bytes);

    // Deleting from the notes list writes nothing either.
    NoteIndexPreset = true;
    EXPECT_FALSE(SaveThisYearsNotes());
    EXPECT_EQ(notesFile(2010), c.bytes);

    // Once the file has Windows line ends again, it is read whole and saved as usual.
    QByteArray mended = c.bytes;
    mended.replace("\r\n", "\n").replace("\n", "\r\n");
    writeFile(notesPath(2010), mended);
    dialogs().clear();
    ReadNotesOfYear(2010);
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes().join("\n"));
    EXPECT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2010), c.afterMendedSave);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotesLineFeedTest,
    ::testing::Values(LineFeedFile{"EveryLineEndsInLineFeed",
                                   "03/02/10:020200:Call\n03/17/10:020302:Dentist\n04/01/10:030400:Trip\n",
                                   {},
                                   1,
                                   dateSerial(2010, 3, 2),
                                   "03/02/10:020200:x\r\n03/17/10:020302:Dentist\r\n04/01/10:030400:Trip\r\n"},
                      LineFeedFile{"OneLineAmongWindowsLines",
                                   "03/02/10:020200:Call\r\n03/17/10:020302:Dentist\n04/01/10:030400:Trip\r\n",
                                   {"03/02/10"},
                                   2,
                                   dateSerial(2010, 3, 17),
                                   "03/02/10:020200:Call\r\n03/17/10:020302:x\r\n04/01/10:030400:Trip\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });
