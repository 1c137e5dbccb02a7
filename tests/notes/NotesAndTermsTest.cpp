/*
 * Tests the terms window that opens beside the notes editor when UserPrefs.ShowFUT is set; it
 * reads its terms from the .fut file named by FUTFileName, one term to a CR LF line. One test
 * types into the editor and checks that a term is completed, then that closing the editor closes
 * the terms window and clears NotesEditorBox(). The other checks that the add-term dialog and the
 * editor's save question both open on top of the topmost terms window.
 */
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNotes.h"
#include "notes/NotesEditorBox.h"
#include "notes/NotesState.h"

#include "platform/forms/Screen.h"
#include "support/RealBoxes.h"

#include "NotesFixture.h"

#include <QMessageBox>
#include <QTest>

using platform::dateSerial;

namespace {

class NotesAndTermsTest : public NotesFixture {};

TEST_F(NotesAndTermsTest, TheTermsGoIntoTheOpenEditorAndCloseWithIt) {
    EXPECT_EQ(NotesEditorBox(), nullptr) << "no editor, nowhere to send a term";
    writeFile("Work.fut", "appointment\r\nbudget");
    FUTFileName = "Work.fut";
    UserPrefs.ShowFUT = true;
    AutoCompleteOn = true;
    // With a start position of 2, the three letters "Bud" are enough to look up "budget"; the
    // typed case stays and the remaining "get" is added.
    AutoStartPos = 2;

    openDay(dateSerial(2010, 3, 15));
    ASSERT_TRUE(NotesFormOpen);
    EXPECT_EQ(NotesEditorBox(), frmNotes().txtNotes);
    ASSERT_NE(frmFUTIfLoaded(), nullptr) << "the editor opens the terms window beside it";
    EXPECT_TRUE(FUTFormShown);

    // A typed word longer than the start position is offered the term that begins with it.
    type("Bud");
    EXPECT_EQ(frmNotes().txtNotes->Text(), "Budget");
    EXPECT_EQ(frmNotes().txtNotes->SelText(), "get") << "the rest of the term is offered, selected";

    dialogs().setAutoAcknowledge(true);
    // Cleared so that closing the editor asks no save question.
    NotesChanged = false;
    platform::Unload(frmNotes());
    // Lets the queued close of the terms window run before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(frmFUTIfLoaded(), nullptr) << "the terms window closes with the editor";
    EXPECT_EQ(NotesEditorBox(), nullptr);
}

// The terms window stays above the other windows; the dialog it opens and the editor's question as it closes
// open above it all the same, their buttons in sight.
TEST_F(NotesAndTermsTest, TheAddDialogAndTheSaveQuestionOpenAboveTheTermsWindow) {
    // A fixed screen size makes the window placement the same on every run.
    platform::setScreenSizeOverride(1280, 1024);
    writeFile("Work.fut", "appointment");
    FUTFileName = "Work.fut";
    UserPrefs.ShowFUT = true;
    openDay(dateSerial(2010, 3, 15));
    ASSERT_NE(frmFUTIfLoaded(), nullptr);
    FrmFUT& terms = frmFUT();
    ASSERT_TRUE(terms.Visible());
    ASSERT_TRUE(terms.Topmost());

    // cmdOpt[1] opens the add-term dialog.
    terms.cmdOpt[1].click();
    ASSERT_NE(frmAddFUTIfLoaded(), nullptr);
    EXPECT_TRUE(frmAddFUT().Visible());
    EXPECT_TRUE(frmAddFUT().window()->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::Unload(frmAddFUT());

    type("Dentist");
    ASSERT_TRUE(NotesChanged);
    Qt::WindowFlags questionFlags;
    QString question;
    {
        // RealBoxes shows real message boxes and types Escape into the first one; onFirstBox
        // records that box's flags and text first.
        RealBoxes boxes({{Qt::Key_Escape}}, dialogs());
        boxes.onFirstBox = [&](QWidget& box) {
            questionFlags = box.windowFlags();
            if (auto* m = qobject_cast<QMessageBox*>(&box)) question = m->text();
        };
        EXPECT_FALSE(platform::Unload(frmNotes())) << "Escape cancels the closing";
        EXPECT_TRUE(boxes.typed());
    }
    EXPECT_EQ(question, "Text has been changed. Do you want to save the changes?");
    EXPECT_TRUE(questionFlags & Qt::WindowStaysOnTopHint);
    // The closing was cancelled, so the editor still holds the typed edit; clearing the flag stops
    // a later close from asking again.
    NotesChanged = false;
}

} // namespace
