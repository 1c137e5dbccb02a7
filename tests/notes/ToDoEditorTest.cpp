#include "ToDoFixture.h"

#include "base/ShellState.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/Screen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

using platform::MsgResult;
using platform::UnloadMode;

namespace {

// The prompt shown when texts have changed and the window is closed, whether the editor is closed
// alone or with the whole program.
const QString Question = QStringLiteral("To Do List has been changed. Do you want to save the changes?");

// The centre of a control in pixels, relative to the control itself, computed from its size in
// twips; it serves as the point for mouse clicks.
QPoint middleOf(const platform::Control& c) {
    return QPoint(platform::twipsToPixelsX(c.Width() / 2), platform::twipsToPixelsY(c.Height() / 2));
}

} // namespace

// The editor shown and active, so that focus and keys behave as for a person.
class ToDoEditorTest : public ToDoFixture {
protected:
    // Activates the window and waits for it, because focus and key events only reach an active
    // window; the result of the wait is checked rather than assumed.
    FrmToDo& openActive() {
        FrmToDo& e = openEditor();
        e.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.window()));
        return e;
    }
    // Returns which of the ten text boxes has focus, or -1 when none does.
    int focusedRow() const {
        for (int i = 0; i < 10; ++i)
            if (QApplication::focusWidget() == frmToDo().txt[i].widget()) return i;
        return -1;
    }
    void focusRow(int i) {
        // processEvents lets the focus change, and any colour change it triggers, be handled
        // before the check.
        frmToDo().txt[i].SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(focusedRow(), i);
    }
};

TEST_F(ToDoEditorTest, TenRowsStandBelowEachOtherUnderTheMenus) {
    FrmToDo& e = openEditor();
    EXPECT_EQ(e.Caption(), "To Do List");
    // Positions are compared within one pixel's worth of twips, because twips are rounded to whole
    // pixels on screen.
    const double px = platform::twipsPerPixelX();
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(e.imgChkBox[r].Left(), 120, px);
        // Rows are 345 twips apart, so row 3's box starts at 570 + 1035 = 1605.
        EXPECT_NEAR(e.imgChkBox[r].Top(), 570 + 345 * r, px);
        EXPECT_NEAR(e.lbl[r].Left(), 480, px);
        EXPECT_NEAR(e.lbl[r].Top(), 600 + 345 * r, px);
        EXPECT_EQ(e.lbl[r].Caption(), QString::number(r + 1));
        EXPECT_NEAR(e.txt[r].Left(), 720, px);
        EXPECT_NEAR(e.txt[r].Top(), 540 + 345 * r, px);
        EXPECT_NEAR(e.txt[r].Width(), 4695, px);
        EXPECT_NEAR(e.cmdDelete[r].Left(), 5520, px);
        EXPECT_NEAR(e.cmdDelete[r].Top(), 540 + 345 * r, px);
        EXPECT_EQ(e.cmdDelete[r].Caption(), "Remove");
        EXPECT_TRUE(e.txt[r].Visible());
        EXPECT_EQ(e.txt[r].BackColor(), platform::colors::White);
    }
    // The last row is inside the window, below its menu bar.
    EXPECT_LE(e.txt[9].Top() + e.txt[9].Height(), e.ScaleHeight());
    // These two hidden images hold the ticked and unticked pictures that ticksOf compares each row
    // box against.
    EXPECT_FALSE(e.imgChkBoxChecked->Visible());
    EXPECT_FALSE(e.imgChkBoxUnChecked->Visible());

    // Each shortcut is compared as Qt renders it, and a mismatch names the menu item.
    const std::vector<std::pair<platform::Menu*, QString>> items = {{e.mnuFileSave, "Ctrl+S"},
                                                                    {e.mnuFilePrint, "Ctrl+P"},
                                                                    {e.mnuOptMoveUp, "Ctrl+U"},
                                                                    {e.mnuOptMoveDown, "Ctrl+D"}};
    for (const auto& [item, keys] : items)
        EXPECT_EQ(item->action()->shortcut().toString(), keys) << item->Caption().toStdString();
    EXPECT_EQ(e.mnuFile->Caption(), "&File");
    EXPECT_EQ(e.mnuFilePrint->Caption(), "&Print");
    EXPECT_EQ(e.mnuOpt->Caption(), "Options");
    EXPECT_EQ(e.mnuOptMoveUp->Caption(), "Move Contents Up One Line");
    EXPECT_EQ(e.mnuOptMoveDown->Caption(), "Move Contents Down One Line");
}

// ---------------------------------------------------------------------------------------------------------
// Colours and keys

TEST_F(ToDoEditorTest, ABoxIsCyanWhileFocusedAndRedWhenLeftHoldingMoreThanSixtyCharacters) {
    // Row 3's colour is checked when it gains focus and again after focus leaves for row 4, with
    // lengths at and on either side of the limit: 60 stays white, 61 turns red.
    const struct {
        int length;
        platform::Color left;
    } cases[] = {{0, platform::colors::White}, {60, platform::colors::White}, {61, platform::colors::Red}};
    FrmToDo& e = openActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        focusRow(3);
        // While focused, the box is cyan whatever it holds.
        EXPECT_EQ(e.txt[3].BackColor(), 0xFFFF00u);
        e.txt[3].setText(QString(c.length, QChar('x')));
        focusRow(4);
        EXPECT_EQ(e.txt[3].BackColor(), c.left);
        EXPECT_EQ(e.txt[3].Text().size(), c.length) << "the text is not cut";
    }
    // No message is shown for an overlong text.
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(ToDoEditorTest, EnterAndDownGoToTheNextRowAndUpBackWithinTheTenRows) {
    // Each case puts text in a row, focuses it, presses one key and checks where focus went. Row
    // 10 and row 1 are the edges: a key that would leave the ten rows keeps focus where it is.
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{"Enter", 0, Qt::Key_Return, 1},
                 {"keypad Enter", 4, Qt::Key_Enter, 5},
                 {"Down", 4, Qt::Key_Down, 5},
                 {"Up", 4, Qt::Key_Up, 3},
                 {"Enter in row 10", 9, Qt::Key_Return, 9},
                 {"Down in row 10", 9, Qt::Key_Down, 9},
                 {"Up in row 1", 0, Qt::Key_Up, 0}};
    FrmToDo& e = openActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e.txt[c.from].setText("text");
        focusRow(c.from);
        QTest::keyClick(e.txt[c.from].widget(), c.key);
        // Lets the focus move queued by the key take effect before it is read.
        QApplication::processEvents();
        EXPECT_EQ(focusedRow(), c.to);
        EXPECT_EQ(e.txt[c.from].Text(), "text") << "the key never reaches the text";
    }
}

TEST_F(ToDoEditorTest, TypingMarksTheListChangedAndKeepsTheTextToSave) {
    FrmToDo& e = openActive();
    focusRow(2);
    QTest::keyClicks(e.txt[2].widget(), "Dentist");
    EXPECT_TRUE(ToDoChanged);
    EXPECT_EQ(ToDoSaveLines[2], "Dentist");
}

// ---------------------------------------------------------------------------------------------------------
// Done boxes, Remove and the moves

TEST_F(ToDoEditorTest, TickingABoxChangesItsRowOnlyAndClosingAsksNothingAndWritesNothing) {
    // Rows 1 and 2 are given, and eight open empty rows make the file exactly ten lines, so the
    // bytes can be compared unchanged after closing.
    QByteArray file = row(false, "One") + row(true, "Two");
    for (int i = 2; i < 10; ++i)
        file += row(false, "");
    writeToDo(file);
    FrmToDo& e = openActive();
    // Row 0 is clicked twice and ends unticked, row 1 goes from ticked to unticked, and row 5
    // becomes ticked.
    for (int i : {0, 1, 0, 5}) {
        QTest::mouseClick(e.imgChkBox[i].widget(), Qt::LeftButton, Qt::NoModifier, middleOf(e.imgChkBox[i]));
    }
    EXPECT_EQ(editorTicks(), ticks({false, false, false, false, false, true}));
    // Ticks alone never mark the list as changed.
    EXPECT_FALSE(ToDoChanged);

    // Because the list is unchanged, the close asks nothing and leaves the file as written, so the
    // tick changes are dropped.
    EXPECT_TRUE(platform::Unload(e, UnloadMode::ControlMenu));
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(toDoBytes(), file);

    // Reopening re-reads the file, so the ticks made above are gone.
    openEditor();
    EXPECT_EQ(editorTicks(), ticks({false, true})) << "the file's done states again";
}

TEST_F(ToDoFixture, RemoveEmptiesTheTextAndKeepsTheTick) {
    writeToDo(row(true, "Done thing"));
    FrmToDo& e = openEditor();
    // Remove empties only the text; the tick stays and no confirmation is asked.
    e.cmdDelete[0].Click();
    EXPECT_EQ(e.txt[0].Text(), "");
    EXPECT_EQ(editorTicks(), ticks({true}));
    EXPECT_TRUE(ToDoChanged);
    EXPECT_EQ(ToDoSaveLines[0], "");
    EXPECT_TRUE(dialogs().asked().empty()) << "no confirmation";

    // The OK answers the saved message that the menu's save shows.
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(e.mnuFileSave->click());
    // After the save, the main window's panel shows ten empty texts, with row 1 still ticked.
    EXPECT_EQ(panelCaptions(), rows({}));
    EXPECT_EQ(panelTicks(), ticks({true})) << "a ticked box without text";
}

// One row move: the texts and ticks before and after, each padded to ten by rows and ticks, and
// whether the list counts as changed.
struct MoveCase {
    const char* name;
    bool up;
    QStringList texts;
    std::vector<bool> done;
    QStringList textsAfter;
    std::vector<bool> doneAfter;
    bool changed;
};

// Lets gtest show a case by its name.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class ToDoMoveTest : public ToDoFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ToDoMoveTest, EveryRowShiftsOnePlaceWhenTheRowItLeavesIsEmpty) {
    const MoveCase& c = GetParam();
    QByteArray file;
    // Padded to ten, so all ten file lines are written.
    const QStringList texts = rows(c.texts);
    const std::vector<bool> done = ticks(c.done);
    for (int i = 0; i < 10; ++i)
        file += row(done[size_t(i)], texts[i].toLatin1());
    writeToDo(file);
    FrmToDo& e = openEditor();

    // Runs the move from the Options menu; ASSERT stops the case if the item could not be clicked.
    ASSERT_TRUE((c.up ? e.mnuOptMoveUp : e.mnuOptMoveDown)->click());

    EXPECT_EQ(editorTexts(), rows(c.textsAfter));
    // The move shifts both the ticks held in memory, read by doneFlags, and the pictures on
    // screen.
    EXPECT_EQ(doneFlags(), ticks(c.doneAfter));
    EXPECT_EQ(editorTicks(), ticks(c.doneAfter));
    EXPECT_EQ(ToDoChanged, c.changed);
    EXPECT_EQ(QStringList(ToDoSaveLines.begin(), ToDoSaveLines.end()), editorTexts()) << "the texts to save follow";
    // A move changes memory only; the file keeps the bytes written above.
    EXPECT_EQ(toDoBytes(), file) << "nothing is saved";
}

// Up shifts every row up one place only when the first row is empty. For example, texts empty, b,
// c, empty, e with ticks T, T, F, T become b, c, empty, e with ticks T, F, T: the first row's tick
// is dropped and the last row is emptied and unticked. A row holding only a space counts as text.
// Down mirrors this, using the last row.
INSTANTIATE_TEST_SUITE_P(
    Moves, ToDoMoveTest,
    ::testing::Values(
        MoveCase{"UpDropsTheEmptyFirstRowWithItsTick",
                 true,
                 {"", "b", "c", "", "e"},
                 {true, true, false, true},
                 {"b", "c", "", "e"},
                 {true, false, true},
                 true},
        MoveCase{"UpKeepsAFullLastRowAndEmptiesIt",
                 true,
                 {"", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                 {false, false, false, false, false, false, false, false, false, true},
                 {"2", "3", "4", "5", "6", "7", "8", "9", "10", ""},
                 {false, false, false, false, false, false, false, false, true, false},
                 true},
        MoveCase{"UpOnTenEmptyRowsStillCountsAsAChange", true, {}, {}, {}, {}, true},
        MoveCase{
            "UpWithSpacesInTheFirstRowDoesNothing", true, {" ", "b"}, {false, true}, {" ", "b"}, {false, true}, false},
        MoveCase{"UpWithTextInTheFirstRowDoesNothing", true, {"a", "b"}, {true}, {"a", "b"}, {true}, false},
        MoveCase{"DownDropsTheEmptyLastRowWithItsTick",
                 false,
                 {"a", "b"},
                 {true, false, false, false, false, false, false, false, true, true},
                 {"", "a", "b"},
                 {false, true, false, false, false, false, false, false, false, true},
                 true},
        MoveCase{"DownWithTextInTheLastRowDoesNothing",
                 false,
                 {"", "", "", "", "", "", "", "", "", "last"},
                 {true},
                 {"", "", "", "", "", "", "", "", "", "last"},
                 {true},
                 false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Closing with changes, alone and with the program

struct CloseCase {
    // The answer given to the save question, whether the file is made read-only so that the save
    // fails, whether the editor closes, and whether the new text reaches the file.
    const char* name;
    MsgResult answer;
    bool saveFails;
    bool closes;
    bool saved;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ToDoCloseTest : public ToDoFixture, public ::testing::WithParamInterface<CloseCase> {
protected:
    // The one-row file each case starts from; the editor then changes its text to new.
    const QByteArray original = row(false, "old");
    FrmToDo& editWithChanges() {
        writeToDo(original);
        FrmToDo& e = openEditor();
        // setText counts as an edit, so the editor holds unsaved changes.
        e.txt[0].setText("new");
        if (GetParam().saveFails)
            QFile::setPermissions(path("To Do.dat"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
        return e;
    }
    void scriptAnswers() {
        const CloseCase& c = GetParam();
        dialogs().answer(c.answer);
        if (c.answer == MsgResult::Yes) dialogs().answer(MsgResult::OK); // saved, or the error box
    }
    void expectOutcome(bool windowStayed) {
        const CloseCase& c = GetParam();
        // The first message is always the question; any others follow only after Yes.
        ASSERT_GE(dialogs().asked().size(), 1u);
        EXPECT_EQ(dialogs().asked()[0].text, Question);
        EXPECT_EQ(dialogs().asked()[0].title, "To Do List Changed");
        EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::YesNoCancel);
        EXPECT_EQ(windowStayed, !c.closes);
        // The file starts with the new row only if the save succeeded.
        EXPECT_EQ(toDoBytes().startsWith(row(false, "new")), c.saved);
        if (c.saved) {
            EXPECT_EQ(dialogs().asked()[1].text, "To Do List Saved.");
        }
        if (c.saveFails) {
            EXPECT_EQ(errorReportsOf("SaveToDoList"), 1);
        }
        if (c.closes) {
            // After closing, the changed flag and the texts to save are cleared, and the main
            // window's panel shows the file as it now is: new if saved, old otherwise.
            EXPECT_FALSE(ToDoChanged);
            EXPECT_EQ(QStringList(ToDoSaveLines.begin(), ToDoSaveLines.end()), rows({}));
            EXPECT_EQ(panelCaptions(), rows({c.saved ? "new" : "old"}));
        } else {
            // When the editor stays, both the flag and the typed text remain.
            EXPECT_TRUE(ToDoChanged);
            EXPECT_EQ(frmToDo().txt[0].Text(), "new") << "the edits are still there";
        }
    }
};

TEST_P(ToDoCloseTest, ClosingTheEditorAsksAboutItsChanges) {
    FrmToDo& e = editWithChanges();
    scriptAnswers();
    const bool closed = platform::Unload(e, UnloadMode::ControlMenu);
    // Unload's result must match whether the editor really went away.
    EXPECT_EQ(closed, frmToDoLoaded() == false);
    expectOutcome(!closed);
}

TEST_P(ToDoCloseTest, ClosingTheProgramAsksTheSameAndStaysRunningWhenTheEditorStays) {
    const CloseCase& c = GetParam();
    FrmToDo& e = editWithChanges();
    // Shown so that the close below acts on a visible main window while the editor is open beside
    // it.
    frmMain().Show();
    (void)e;
    scriptAnswers();

    // Closing the main window asks the editor's question first; the program ends only if the
    // editor closes.
    const bool closed = platform::Unload(frmMain(), UnloadMode::ControlMenu);

    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(ended, c.closes);
    expectOutcome(frmToDoLoaded());
    if (!c.closes) {
        EXPECT_TRUE(frmMainLoaded()) << "the main window stays with the editor";
        // The program's closing state is reset, so a refused close leaves no trace.
        EXPECT_FALSE(ClosingProgram);
        // A later close asks again.
        dialogs().clear();
        // Answering No drops the edits, so the second close ends the program after one question.
        dialogs().answer(MsgResult::No);
        EXPECT_TRUE(platform::Unload(frmMain(), UnloadMode::ControlMenu));
        EXPECT_EQ(dialogs().texts(), QStringList{Question});
        EXPECT_TRUE(ended);
    }
}

// Yes with a read-only file shows the error box, which the queued OK answers, and keeps the editor
// open with its edits.
INSTANTIATE_TEST_SUITE_P(Answers, ToDoCloseTest,
                         ::testing::Values(CloseCase{"YesSavesAndCloses", MsgResult::Yes, false, true, true},
                                           CloseCase{"NoDropsTheEditsAndCloses", MsgResult::No, false, true, false},
                                           CloseCase{"CancelKeepsTheWindow", MsgResult::Cancel, false, false, false},
                                           CloseCase{"YesWithAFailedSaveKeepsTheWindow", MsgResult::Yes, true, false,
                                                     false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// The main window's "To Do List" while the editor is open

TEST_F(ToDoFixture, TheMenuBringsAChangedEditorForwardWithoutRefillingIt) {
    writeToDo(row(false, "old"));
    FrmToDo& e = openEditor();
    e.txt[0].setText("typed");
    e.imgChkBox_Click(1);
    // The file is rewritten behind the editor's back and the editor is hidden, to see whether the
    // menu re-reads either of them.
    writeToDo(row(false, "from elsewhere"));
    e.Hide();

    // With its texts changed, the editor is only shown again by the menu. The typed text and tick
    // stay, and neither the editor nor the panel reads the rewritten file.
    ASSERT_TRUE(frmMain().mnuManageToDo->click());

    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(editorTexts(), rows({"typed"}));
    EXPECT_EQ(editorTicks(), ticks({false, true}));
    EXPECT_TRUE(ToDoChanged);
    EXPECT_EQ(panelCaptions(), rows({"old"})) << "nothing was read";
}

TEST_F(ToDoFixture, TheMenuRefillsAnEditorWhoseTextsAreUnchanged) {
    writeToDo(row(false, "old"));
    FrmToDo& e = openEditor();
    e.imgChkBox_Click(0); // a tick is no change of the texts
    writeToDo(row(true, "from elsewhere"));

    // The texts are unchanged, so the menu re-reads the file into both the editor and the panel,
    // ticks included.
    ASSERT_TRUE(frmMain().mnuManageToDo->click());

    EXPECT_EQ(editorTexts(), rows({"from elsewhere"}));
    EXPECT_EQ(editorTicks(), ticks({true}));
    EXPECT_EQ(panelCaptions(), rows({"from elsewhere"}));
    EXPECT_FALSE(ToDoChanged);
}

// ---------------------------------------------------------------------------------------------------------
// The editor's own shortcuts

TEST_F(ToDoEditorTest, CtrlSAndCtrlPInTheEditorAreTheEditorsOwn) {
    // With the main window shown as well, Ctrl+S and Ctrl+P typed in a row must reach the editor's
    // own menu items.
    frmMain().Show();
    FrmToDo& e = openActive();
    focusRow(0);
    QTest::keyClicks(e.txt[0].widget(), "Keys");
    // OK answers the saved message, which should be the only message in this test.
    dialogs().answer(MsgResult::OK);

    QTest::keyClick(e.txt[0].widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs().texts(), QStringList{"To Do List Saved."});
    EXPECT_TRUE(toDoBytes().startsWith(row(false, "Keys")));

    // A dynamic_cast to a reference throws if the printer is not the recording one.
    auto& printer = dynamic_cast<platform::RecordingPrinter&>(platform::Printer());
    // Cleared so that only this print's calls are seen.
    printer.surface().clearCalls();
    QTest::keyClick(e.txt[0].widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(printer.printed().contains("Mar 15, 2010 To Do List")) << printer.printed().join(" | ").toStdString();
    EXPECT_EQ(printer.jobsEnded(), 1);
    // The saved message is the only one; printing shows none.
    EXPECT_EQ(dialogs().asked().size(), 1u) << dialogs().texts().join(" | ").toStdString();
}
