#include "ProgramWindows.h"
#include "base/UserPreferences.h"
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "support/RealBoxes.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::Form;

namespace {

// The windows kept on top as the whole program opens them, and the windows stacked around them, under a real window
// manager: its stacking order is read from the display, after the window it is about has been framed and given the
// focus, as a click on it would.
class KeptOnTopStackingTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!aWindowManagerRuns()) GTEST_SKIP() << "no window manager stacks the windows here";
        // The screen of the display runs, on which the editor opens maximised and the terms window kept on top.
        platform::setScreenSizeOverride(1280, 1024);
        writeFile("Work.fut", "appointment\r\nbudget");
        FUTFileName = "Work.fut";
        dialogs().setAutoAcknowledge(true);
    }
    void TearDown() override {
        NotesChanged = false;
        ProgramFixture::TearDown();
    }
};

// How the terms window comes beside the note.
struct TermsWith {
    const char* how;
    bool showFUT;
    platform::Menu* FrmMain::*item; // clicked, or none
    bool beforeTheNote;             // the item clicked before the note opens, or once it shows
};

// With the note opened with the terms window, or the terms window opened while the note shows, the terms window
// stands above the note and the main window whichever is raised; the program's boxes and the dialog-like windows
// opened while it shows stand above it.
TEST_F(KeptOnTopStackingTest, TheTermsWindowStandsAboveTheNoteAndTheBoxesAndDialogsAboveIt) {
    const std::vector<TermsWith> cases{
        {"opened with the note", true, nullptr, false},
        {"from Manage > Frequently Used Terms > Edit List, then the note", false, &FrmMain::mnuManageFUTList, true},
        {"from File > Open Frequently Used Terms beside the note", false, &FrmMain::mnuFileOpenFUT, false},
        {"from Manage > Frequently Used Terms > Edit List beside the note", false, &FrmMain::mnuManageFUTList, false},
    };
    for (const TermsWith& row : cases) {
        SCOPED_TRACE(row.how);
        platform::destroyAllForms();
        FrmMain& main = showMainWindow();
        UserPrefs.ShowFUT = row.showFUT;
        if (row.item && row.beforeTheNote) {
            ASSERT_TRUE((main.*row.item)->click());
        }
        openNote();
        FrmNotes& note = frmNotes();
        ASSERT_TRUE(note.Visible());
        if (row.item && !row.beforeTheNote) {
            ASSERT_TRUE((main.*row.item)->click());
        }
        ASSERT_NE(frmFUTIfLoaded(), nullptr);
        FrmFUT& terms = frmFUT();
        ASSERT_TRUE(terms.Visible());
        ASSERT_TRUE(waitUntilFramed(terms.window()));
        ASSERT_TRUE(waitUntilFramed(note.window()));
        EXPECT_FALSE(note.Topmost());
        for (Form* raised : {static_cast<Form*>(&note), static_cast<Form*>(&main), static_cast<Form*>(&note)}) {
            SCOPED_TRACE(raised->name().toStdString() + " raised");
            ASSERT_TRUE(waitUntilActive(raised->window()));
            EXPECT_TRUE(stacksAbove(terms.window(), raised->window())) << stackingText();
        }

        // A box of the program, opened from the terms window: nothing is selected to edit.
        bool boxAbove = false;
        std::string boxStacking;
        {
            RealBoxes boxes({{Qt::Key_Return}}, dialogs());
            boxes.onFirstBox = [&](QWidget& box) {
                boxAbove = waitUntilFramed(&box) && waitUntilStackedAbove(&box, terms.window());
                boxStacking = stackingText();
            };
            terms.lstFUT->setListIndex(-1);
            terms.cmdOpt[2].click();
            EXPECT_TRUE(boxes.typed());
        }
        EXPECT_TRUE(boxAbove) << boxStacking;
        for (const ProgramWindow& w : programWindowsNamed({"frmAlert", "frmBDay", "frmSearch", "frmDateDiff"})) {
            SCOPED_TRACE(w.window);
            ASSERT_TRUE(waitUntilActive(note.window()));
            Form& opened = w.open();
            ASSERT_TRUE(opened.Visible());
            ASSERT_TRUE(waitUntilFramed(opened.window()));
            EXPECT_TRUE(waitUntilStackedAbove(opened.window(), terms.window())) << stackingText();
            Unload(opened);
        }
    }
}

// A right click on a picture of the palette opens the Icon Manager above the palette, with the focus in its caption
// box: what the person types goes there. The click and the keys go through the display, as a person's do.
TEST_F(KeptOnTopStackingTest, TheIconManagerOpensAboveThePaletteAndTakesWhatIsTyped) {
    FrmMain& main = showMainWindow();
    ASSERT_TRUE(main.mnuManageIcons->click());
    ASSERT_NE(frmIconsIfLoaded(), nullptr);
    FrmIcons& palette = frmIcons();
    ASSERT_TRUE(palette.Visible());
    ASSERT_TRUE(waitUntilFramed(palette.window()));
    ASSERT_TRUE(waitUntilStackedAbove(palette.window(), main.window())) << stackingText();

    // The pointer goes onto the picture, again wherever the picture has gone since (the manager may still be placing
    // the palette as it shows), until the display server has it where the picture is; then it is pressed.
    QWidget* icon = palette.imgIcon[5].widget();
    QPoint pointedAt(-1, -1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QPoint at = icon->mapToGlobal(icon->rect().center());
            if (at != pointedAt) {
                pointedAt = at;
                EXPECT_TRUE(
                    actOnTheDisplay({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}))
                    << "xdotool moves the pointer";
            }
            return pointerOnTheDisplay() == at && QApplication::widgetAt(at) == icon;
        },
        windowSystemCap))
        << "the pointer never reached the picture";
    ASSERT_TRUE(actOnTheDisplay({QStringLiteral("click"), QStringLiteral("3")})) << "xdotool clicks";
    ASSERT_TRUE(QTest::qWaitFor([] { return frmIconTagIfLoaded() && frmIconTag().Visible(); }, windowSystemCap))
        << "the right click opened no Icon Manager";
    FrmIconTag& manager = frmIconTag();
    ASSERT_TRUE(waitUntilFramed(manager.window()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(manager.window(), windowSystemCap));
    EXPECT_TRUE(waitUntilStackedAbove(manager.window(), palette.window())) << stackingText();

    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.txtTag->widget()->hasFocus(); }, windowSystemCap));
    ASSERT_TRUE(actOnTheDisplay({QStringLiteral("type"), QStringLiteral("Dentist")})) << "xdotool types";
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.txtTag->Text() == QLatin1String("Dentist"); }, windowSystemCap))
        << "the caption box holds \"" << manager.txtTag->Text().toStdString() << "\"";
    EXPECT_TRUE(stacksAbove(manager.window(), palette.window())) << stackingText();
}

} // namespace
