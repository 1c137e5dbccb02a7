/*
 * Tests the notes editor: a day's note opening under its date, change tracking, saves that land in
 * the year of the note's own day, the questions asked when another day opens or the editor closes,
 * sizing for each screen, search-again and the editor's keys. SetUp writes two 2010 notes, the
 * 17th with two lines and the 20th. openDay, type and editorBox come from the fixture. pressDay
 * clicks a day in the year view and setSelector fills the main window's date boxes. The
 * parameterised suites pair each answer, or each screen size, with the state it must leave.
 */
#include "notes/NotesFixture.h"

#include "calendar/FrmYear.h"
#include "calendar/PictureMouse.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

using platform::Date;
using platform::dateSerial;
using platform::MsgButtons;
using platform::MsgResult;

namespace {
// Asked by the editor's own close, such as Escape, under the title "Text Has Been Changed.".
const QString TextQuestion = QStringLiteral("Text has been changed. Do you want to save the changes?");
// Asked when another day's note opens over unsaved edits, under the title "Notes Have Changed".
const QString NotesQuestion = QStringLiteral("The Notes have been changed. Do you want to save those changes?");
// A line break as the file holds it.
const QString Break = QString(QChar(0xD5)) + QChar(0xD2);
} // namespace

class NotesEditorTest : public NotesFixture {
protected:
    void SetUp() override {
        NotesFixture::SetUp();
        writeNotes(2010, dayLine(dateSerial(2010, 3, 17), "Dentist" + Break + "9:30") +
                             dayLine(dateSerial(2010, 3, 20), "Party"));
    }
    // The cell of a day in the year view's pictures.
    static void pressDay(Date d) {
        // The cell text is read as three two-digit fields: the month's picture index, the column
        // and the row; the offsets 0.5 and 1.25 place the press inside that cell.
        const QString cell = NoteCellOf(d);
        const int m = cell.left(2).toInt(), c = cell.mid(2, 2).toInt(), r = cell.mid(4, 2).toInt();
        picture_mouse::pressAt(frmYear().picMonth[m], c + 0.5, r + 1.25);
    }
    static void setSelector(const QString& month, const QString& day, const QString& year) {
        // These are the boxes the notes button reads when imgOpt_Click(1) runs.
        frmMain().cmbMonth->setText(month);
        frmMain().cmbDay->setText(day);
        frmMain().cmbYear->setText(year);
    }
};

TEST_F(NotesEditorTest, OpensADaysNoteUnderItsDateWithItsLinesAndNothingChanged) {
    openDay(dateSerial(2010, 3, 17));
    FrmNotes& e = frmNotes();
    EXPECT_EQ(e.Caption(), "Notes for March 17, 2010");
    // The stored Break comes back as CR LF, so the box holds two blocks.
    EXPECT_EQ(e.txtNotes->Text(), "Dentist\r\n9:30");
    EXPECT_EQ(editorBox()->document()->blockCount(), 2);
    EXPECT_TRUE(e.Visible());
    EXPECT_FALSE(NotesChanged);
    // Opening a day also moves the main window's day box to it.
    EXPECT_EQ(frmMain().cmbDay->Text(), "17");

    // A day without a note shows an empty box, also after another day's note.
    openDay(dateSerial(2009, 3, 7));
    EXPECT_EQ(e.Caption(), "Notes for March 07, 2009");
    EXPECT_EQ(e.txtNotes->Text(), "");
    // NoteIndex is -1 when the day has no record.
    EXPECT_EQ(NoteIndex, -1);
}

TEST_F(NotesEditorTest, AKeystrokeMarksTheNoteChangedAndTypingItAwayKeepsTheMark) {
    openDay(dateSerial(2010, 3, 20));
    frmNotes().Show();
    EXPECT_FALSE(NotesChanged);
    type("x");
    EXPECT_TRUE(NotesChanged);
    // Backspace brings back "Party" but leaves NotesChanged set: getting back to the opened text
    // does not clear it.
    QTest::keyClick(editorBox(), Qt::Key_Backspace);
    EXPECT_EQ(frmNotes().txtNotes->Text(), "Party");
    EXPECT_TRUE(NotesChanged);
}

// The notes button opens a day of a year that is not loaded; the save goes to that year's file.
TEST_F(NotesEditorTest, TheNotesButtonOnAnotherYearSavesIntoThatYearsFile) {
    const QByteArray year2010 = notesFile(2010);
    setSelector("June", "5", "2011");
    // The notes button opens 5 June of 2011, a year not loaded; the save must create 2011's file
    // with that single note and leave 2010's bytes unchanged.
    frmMain().imgOpt_Click(1);
    ASSERT_TRUE(NotesFormOpen);
    EXPECT_EQ(frmNotes().Caption(), "Notes for June 05, 2011");
    frmNotes().txtNotes->setText("Trip");
    dialogs().setAutoAcknowledge(true);
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2011), noteLine("06/05/11", "050001", "Trip"));
    EXPECT_EQ(notesFile(2010), year2010);
}

// A day clicked while the editor is open moves the selection, not the note.
TEST_F(NotesEditorTest, ADayClickedWithTheEditorOpenLeavesTheSaveOnTheNotesDay) {
    openDay(dateSerial(2010, 3, 17));
    // The press moves SelectedDate to the 25th while the editor stays on the 17th, so the save
    // below replaces the 17th's text.
    pressDay(dateSerial(2010, 3, 25));
    ASSERT_EQ(SelectedDate, dateSerial(2010, 3, 25));
    ASSERT_TRUE(NotesFormOpen);
    frmNotes().txtNotes->setText("Dentist moved");
    dialogs().setAutoAcknowledge(true);
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    EXPECT_EQ(notesFile(2010),
              dayLine(dateSerial(2010, 3, 17), "Dentist moved") + dayLine(dateSerial(2010, 3, 20), "Party"));
}

// One answer to NotesQuestion: what the editor shows afterwards, and what the file then stores for
// the 17th.
struct OtherDayCase {
    const char* name;
    MsgResult answer;
    QString shownAfter;
    QString savedSeventeenth; // the 17th's stored text afterwards
};

void PrintTo(const OtherDayCase& c, std::ostream* os) {
    *os << c.name;
}

class NotesOtherDayTest : public NotesEditorTest, public ::testing::WithParamInterface<OtherDayCase> {};

// Unsaved edits, then another day's note: asked first.
TEST_P(NotesOtherDayTest, UnsavedEditsAreOfferedBeforeAnotherDayOpens) {
    const OtherDayCase& c = GetParam();
    openDay(dateSerial(2010, 3, 17));
    frmNotes().txtNotes->setText("Edited");
    ASSERT_TRUE(NotesChanged);
    dialogs().answer(c.answer);
    dialogs().setAutoAcknowledge(true);
    openDay(dateSerial(2010, 3, 20));

    ASSERT_GE(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, NotesQuestion);
    EXPECT_EQ(dialogs().asked()[0].title, "Notes Have Changed");
    EXPECT_EQ(frmNotes().txtNotes->Text(), c.shownAfter);
    // Re-reads the file so records[0] is the 17th as stored, not as held in memory.
    ReadNotesOfYear(2010);
    EXPECT_EQ(ThisYearsNotes.records[0].text, c.savedSeventeenth);
    // Only Cancel leaves the edits pending, since the editor keeps "Edited".
    EXPECT_EQ(NotesChanged, c.answer == MsgResult::Cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NotesOtherDayTest,
    ::testing::Values(OtherDayCase{"YesSavesFirst", MsgResult::Yes, "Party", "Edited"},
                      OtherDayCase{"NoDropsTheEdits", MsgResult::No, "Party", "Dentist" + Break + "9:30"},
                      OtherDayCase{"CancelOpensNothing", MsgResult::Cancel, "Edited", "Dentist" + Break + "9:30"}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers queued in order for the Escape questions, whether the editor stays open, and whether a
// save happened.
struct EscapeCase {
    const char* name;
    std::vector<MsgResult> answers;
    bool openAfter;
    bool saved;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class NotesEscapeTest : public NotesEditorTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(NotesEscapeTest, EscapeAsksThenPaintsTheYear) {
    const EscapeCase& c = GetParam();
    openDay(dateSerial(2010, 3, 20));
    frmNotes().Show();
    // The window must be active, with the box focused, for the key clicks to reach the editor; "!"
    // goes in front, giving "!Party".
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmNotes().window()));
    editorBox()->setFocus();
    type("!");
    for (MsgResult r : c.answers)
        dialogs().answer(r);
    dialogs().setAutoAcknowledge(true);
    // Starting from 0 lets the check for 12 prove that Escape painted the year view.
    CurrentView = 0;
    QTest::keyClick(editorBox(), Qt::Key_Escape);

    // Each TextQuestion asked is counted and checked for its title and buttons; the count must
    // equal the number of queued answers, since a first Cancel makes the painter ask again.
    int questions = 0;
    for (const auto& a : dialogs().asked())
        if (a.text == TextQuestion) {
            ++questions;
            EXPECT_EQ(a.title, "Text Has Been Changed.");
            EXPECT_EQ(a.buttons, MsgButtons::YesNoCancel);
        }
    EXPECT_EQ(questions, int(c.answers.size()));
    EXPECT_EQ(NotesFormOpen, c.openAfter);
    EXPECT_EQ(CurrentView, 12) << "the year view is painted whatever the answer";
    EXPECT_EQ(boxes().contains("Notes Saved"), c.saved);
    EXPECT_EQ(notesFile(2010).contains("!Party"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NotesEscapeTest,
    ::testing::Values(EscapeCase{"YesSavesAndCloses", {MsgResult::Yes}, false, true},
                      EscapeCase{"NoClosesWithoutSaving", {MsgResult::No}, false, false},
                      // The painter asks once more; a second Cancel keeps the editor.
                      EscapeCase{"CancelTwiceKeepsTheEditor", {MsgResult::Cancel, MsgResult::Cancel}, true, false},
                      EscapeCase{"CancelThenNoCloses", {MsgResult::Cancel, MsgResult::No}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesEditorTest, TheNotesButtonsQuestionSavesWithoutReadingBackWhileClosing) {
    // The 20th opens first, then the new 18th, which has no record yet.
    openDay(dateSerial(2010, 3, 20));
    // A new day's note, saved from the main window's question.
    openDay(dateSerial(2010, 3, 18));
    frmNotes().txtNotes->setText("New");
    dialogs().setAutoAcknowledge(true);
    dialogs().answer(MsgResult::Yes);
    // While closing, the save does not re-read the file, so the new record stays where it was
    // appended; the editor stays open.
    ClosingProgram = true;
    AskToSaveChanges();
    EXPECT_TRUE(NotesFormOpen);
    // Without the re-read the new slot stays last in the arrays.
    EXPECT_EQ(ThisYearsNotes.records.back().date, "03/18/10");
    // With ClosingProgram off, the save re-reads the year, which puts the 18th at index 1, between
    // the 17th and the 20th.
    ClosingProgram = false;
    dialogs().answer(MsgResult::Yes);
    frmNotes().txtNotes->setText("Newer");
    AskToSaveChanges();
    EXPECT_EQ(ThisYearsNotes.records[1].date, "03/18/10") << "read back in date order";
    EXPECT_FALSE(CancelPressed);
}

// A screen in pixels, whether a printer is present, and whether the editor must come out maximised
// and its box capped.
struct ScreenCase {
    const char* name;
    int widthPx, heightPx;
    bool printer;
    bool maximised;
    bool capped;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class NotesScreenTest : public NotesEditorTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NotesScreenTest, TheEditorIsMaximisedFromTheThresholdAndItsBoxCappedWithAPrinter) {
    const ScreenCase& c = GetParam();
    platform::setScreenSizeOverride(c.widthPx, c.heightPx);
    PrinterAvailable = c.printer;
    openDay(dateSerial(2010, 3, 17));
    FrmNotes& e = frmNotes();
    // Lets the window state take effect before it is read.
    QApplication::processEvents();
    EXPECT_EQ(e.windowState() == platform::WindowState::Maximized, c.maximised);
    // Called directly so the box is laid out for the current size before its width is checked.
    e.Form_Resize();
    if (c.capped)
        EXPECT_DOUBLE_EQ(e.txtNotes->Width(), 11160);
    else
        EXPECT_NEAR(e.txtNotes->Width(), e.ScaleWidth() - 225, 15);
}

// 1024x768 is the threshold: one pixel less in either direction is not maximised, and on a wide
// screen only a printer caps the box.
INSTANTIATE_TEST_SUITE_P(Screens, NotesScreenTest,
                         ::testing::Values(ScreenCase{"At1024x768Maximised", 1024, 768, false, true, false},
                                           ScreenCase{"OnePixelNarrowerIsNot", 1023, 768, false, false, false},
                                           ScreenCase{"OnePixelLowerIsNot", 1024, 767, false, false, false},
                                           ScreenCase{"WideWithAPrinterCapsTheBox", 1600, 1000, true, true, true},
                                           ScreenCase{"WideWithoutAPrinterFillsTheWindow", 1600, 1000, false, true,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesEditorTest, SearchAgainWalksThePhraseIgnoringCaseThenStartsOver) {
    // In the editor the Break becomes CR LF, so "Plan A, plan B" fills 0-13, CR LF takes 14-15 and
    // "PLAN" starts at 16; the second "plan" starts at 8.
    writeNotes(2010, dayLine(dateSerial(2010, 4, 1), "Plan A, plan B" + Break + "PLAN C"));
    SearchHighlight = true;
    SearchPhrase = "plan";
    openDay(dateSerial(2010, 4, 1));
    FrmNotes& e = frmNotes();
    EXPECT_TRUE(e.mnuEdit->Enabled());
    // With SearchHighlight on at load, the first match, at 0 with length 4, is selected straight
    // away.
    EXPECT_EQ(e.txtNotes->SelStart(), 0);
    EXPECT_EQ(e.txtNotes->SelLength(), 4);
    std::vector<int> starts;
    for (int i = 0; i < 2; ++i) {
        e.mnuEditSearchAgain_Click();
        starts.push_back(e.txtNotes->SelStart());
    }
    EXPECT_EQ(starts, (std::vector<int>{8, 16}));
    dialogs().answer(MsgResult::OK);
    // Past the last match, a box reports it and the selection drops to 0 with length 0; the next
    // call starts over at the first match.
    e.mnuEditSearchAgain_Click();
    EXPECT_EQ(boxes(), QStringList({"No more occurences."}));
    EXPECT_EQ(e.txtNotes->SelStart(), 0);
    EXPECT_EQ(e.txtNotes->SelLength(), 0);
    e.mnuEditSearchAgain_Click();
    EXPECT_EQ(e.txtNotes->SelStart(), 0);
    EXPECT_EQ(e.txtNotes->SelLength(), 4);
}

// The Edit menu follows the search mode only when the form loads; with the editor already open it
// stays disabled, although "party" (5 letters, matching "Party") is still selected.
TEST_F(NotesEditorTest, TheEditMenuFollowsTheSearchModeOnlyAtLoad) {
    openDay(dateSerial(2010, 3, 17));
    EXPECT_FALSE(frmNotes().mnuEdit->Enabled());
    SearchHighlight = true;
    SearchPhrase = "party";
    openDay(dateSerial(2010, 3, 20));
    EXPECT_FALSE(frmNotes().mnuEdit->Enabled());
    EXPECT_EQ(frmNotes().txtNotes->SelLength(), 5) << "the phrase is still selected";
}

TEST_F(NotesEditorTest, TheEditorsOwnKeysSaveAndTheFunctionKeysDoNothing) {
    openDay(dateSerial(2010, 3, 20));
    FrmNotes& e = frmNotes();
    e.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window()));
    editorBox()->setFocus();
    QTest::keyClick(editorBox(), Qt::Key_End);
    type("!");
    // F2 and F3 must ask nothing and type nothing.
    QTest::keyClick(editorBox(), Qt::Key_F2);
    QTest::keyClick(editorBox(), Qt::Key_F3);
    EXPECT_TRUE(dialogs().asked().empty());
    dialogs().answer(MsgResult::OK);
    // Ctrl+S inside the editor saves once, giving a single "Notes Saved" box.
    QTest::keyClick(editorBox(), Qt::Key_S, Qt::ControlModifier);
    // Only the note's own save ran: the main window's Ctrl+S asks nothing of its own here.
    EXPECT_EQ(boxes(), QStringList({"Notes Saved"}));
    EXPECT_TRUE(notesFile(2010).contains("Party!"));
    EXPECT_EQ(e.txtNotes->Text(), "Party!") << "no key reached the box as text";
}

// Once saved, the saved text is what the note is compared with: an undo back to the text as opened is a
// change that the close asks about.
TEST_F(NotesEditorTest, AnUndoAfterASaveCountsAsAChange) {
    // The note is replaced with "abc" alone so the undo below has a known text to go back to.
    writeNotes(2010, dayLine(dateSerial(2010, 3, 25), "abc"));
    openDay(dateSerial(2010, 3, 25));
    frmNotes().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmNotes().window()));
    editorBox()->setFocus();
    QTest::keyClick(editorBox(), Qt::Key_End, Qt::ControlModifier);
    type(" plus more");
    dialogs().answer(MsgResult::OK); // Notes Saved
    QTest::keyClick(editorBox(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(notesFile(2010), dayLine(dateSerial(2010, 3, 25), "abc plus more"));
    ASSERT_FALSE(NotesChanged);

    // After the save NotesChanged is false; undo goes back to "abc" and marks the note changed.
    QTest::keyClick(editorBox(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(frmNotes().txtNotes->Text(), "abc");
    EXPECT_TRUE(NotesChanged);

    dialogs().answer(MsgResult::Yes); // Text has been changed
    dialogs().answer(MsgResult::OK);  // Notes Saved
    QTest::keyClick(editorBox(), Qt::Key_Escape);
    // texts() lists every box in order: the first save, the close question, then the second save,
    // which writes "abc" back.
    EXPECT_EQ(dialogs().texts(), QStringList({"Notes Saved", TextQuestion, "Notes Saved"}));
    EXPECT_FALSE(NotesFormOpen);
    EXPECT_EQ(notesFile(2010), dayLine(dateSerial(2010, 3, 25), "abc"));
}
