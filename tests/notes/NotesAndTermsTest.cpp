#include "base/ShellState.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNotes.h"
#include "notes/NotesEditorBox.h"
#include "notes/NotesState.h"

#include "NotesFixture.h"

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
    NotesChanged = false;
    platform::Unload(frmNotes());
    QCoreApplication::processEvents();
    EXPECT_EQ(frmFUTIfLoaded(), nullptr) << "the terms window closes with the editor";
    EXPECT_EQ(NotesEditorBox(), nullptr);
}

} // namespace
