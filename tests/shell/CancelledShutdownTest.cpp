#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/FrmYear.h"
#include "notes/FrmNotes.h"
#include "notes/FrmToDo.h"
#include "notes/NotesFixture.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "tests/calendar/PictureMouse.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using platform::Date;
using platform::dateSerial;
using platform::MsgResult;

namespace {

const QString NotesQuestion = "The Notes have been changed. Do you want to save those changes?";
const QString ToDoQuestion = "To Do List has been changed. Do you want to save the changes?";

std::string noteLine(Date d, const QString& text) {
    return (platform::toCp1252(NoteKeyOf(d) + ':' + NoteCellOf(d) + ':' + text) + "\r\n").toStdString();
}

QStringList storeDates() {
    QStringList dates;
    for (const NoteRecord& note : ThisYearsNotes.records)
        dates << note.date;
    return dates;
}

// A person at the program in December 2026: the year view of 2026 is on screen, and days are opened by a
// double-click in it.
class CancelledShutdownTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::setEndHandler([this] { ended = true; });
        setNow(dateSerial(2026, 12, 15) + 0.4);
    }

    void start(const QByteArray& notes) {
        writeFile("2026/Notes.dat", notes);
        showMainWindow();
        ASSERT_EQ(CurrentView, 12);
    }

    // A double-click on a day of the year view, in the middle of its cell.
    void doubleClickDay(Date d) {
        const int m = platform::month(d) - 1;
        const QString text =
            platform::formatDate(d, "dd") + "/" + platform::formatDate(d, "mm") + "/" + platform::formatDate(d, "yy");
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (ThisYearsDateHolders[size_t(m)][size_t(c)][size_t(r)] == text) {
                    picture_mouse::doubleClickAt(frmYear().picMonth[m], c + 0.5, r + 1.25);
                    return;
                }
        ADD_FAILURE() << "no cell for " << text.toStdString();
    }

    QPlainTextEdit* noteBox() { return frmNotes().txtNotes->plainTextEdit(); }
    // Typed at the end of the note, in the editor as the active window.
    void typeNote(const QString& text) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmNotes().window()));
        noteBox()->setFocus();
        QTest::keyClick(noteBox(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(noteBox(), text);
    }

    void closeMainWindow() { frmMain().window()->close(); }
    // The file's bytes as text, so that a failure shows its lines.
    std::string notesFile() const { return readFile("2026/Notes.dat").toStdString(); }

    bool ended = false;
};

TEST_F(CancelledShutdownTest, ANoteSavedByACancelledCloseLeavesTheNextSaveItsOwnDay) {
    const Date d17 = dateSerial(2026, 12, 17), d20 = dateSerial(2026, 12, 20), d25 = dateSerial(2026, 12, 25);
    start(QByteArray::fromStdString(noteLine(d20, "Party") + noteLine(d25, "Christmas")));

    // Manage > To Do List, a row typed.
    ASSERT_TRUE(frmMain().mnuManageToDo->click());
    QTest::keyClicks(frmToDo().txt[0].widget(), "Buy candles");
    ASSERT_TRUE(ToDoChanged);

    // A new note for 17 December.
    doubleClickDay(d17);
    ASSERT_TRUE(NotesFormOpen);
    typeNote("Dentist");
    ASSERT_TRUE(NotesChanged);

    // Close: Yes to the note, the save confirmed, Cancel to the to-do list, so the program stays.
    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK);
    dialogs().answer(MsgResult::Cancel);
    closeMainWindow();
    ASSERT_EQ(dialogs().texts(), QStringList({NotesQuestion, "Notes Saved", ToDoQuestion}));
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(ClosingProgram);
    EXPECT_EQ(notesFile(), noteLine(d17, "Dentist") + noteLine(d20, "Party") + noteLine(d25, "Christmas"));
    // The program runs on, so the store is read back as after every other save.
    EXPECT_EQ(storeDates(), QStringList(ThisYearsNotes.keys.begin(), ThisYearsNotes.keys.end()));

    // 20 December, more text, Ctrl+S.
    dialogs().clear();
    doubleClickDay(d20);
    ASSERT_EQ(frmNotes().txtNotes->Text(), "Party");
    typeNote(" at 8");
    dialogs().answer(MsgResult::OK);
    QTest::keyClick(noteBox(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(dialogs().texts(), QStringList({"Notes Saved"}));
    EXPECT_EQ(notesFile(), noteLine(d17, "Dentist") + noteLine(d20, "Party at 8") + noteLine(d25, "Christmas"));
}

struct FailedSaveCase {
    const char* name;
    bool closesTheProgram; // else the month view is chosen from the menu
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedNoteSaveTest : public CancelledShutdownTest, public ::testing::WithParamInterface<FailedSaveCase> {};

// A Yes whose save fails keeps the note unsaved, so it stops what asked as Cancel does: the program runs on
// in the same view, the editor keeps the edits, and nothing asks a second time.
TEST_P(FailedNoteSaveTest, AFailedSaveOfTheNoteStopsWhatAsked) {
    const Date d20 = dateSerial(2026, 12, 20);
    const std::string file = noteLine(d20, "Party");
    start(QByteArray::fromStdString(file));
    QFile::setPermissions(path("2026/Notes.dat"), QFile::ReadOwner);
    doubleClickDay(d20);
    typeNote("!");

    dialogs().answer(MsgResult::Yes); // save the changes?
    dialogs().answer(MsgResult::OK);  // the error report
    if (GetParam().closesTheProgram)
        closeMainWindow();
    else
        ASSERT_TRUE(frmMain().mnuCalOneMonth->click());

    EXPECT_EQ(dialogs().asked().size(), 2u) << qPrintable(dialogs().texts().join("\n"));
    EXPECT_EQ(dialogs().texts().value(0), NotesQuestion);
    EXPECT_EQ(errorReportsOf("SaveThisYearsNotes"), 1);
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(ClosingProgram);
    EXPECT_FALSE(CancelPressed);
    EXPECT_EQ(CurrentView, 12);
    EXPECT_TRUE(NotesFormOpen);
    EXPECT_TRUE(NotesChanged);
    EXPECT_EQ(frmNotes().txtNotes->Text(), "Party!");
    EXPECT_EQ(notesFile(), file);
}

INSTANTIATE_TEST_SUITE_P(Callers, FailedNoteSaveTest,
                         ::testing::Values(FailedSaveCase{"ClosingTheProgram", true},
                                           FailedSaveCase{"ChoosingTheMonthView", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
