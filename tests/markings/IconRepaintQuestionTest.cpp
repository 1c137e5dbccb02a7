#include "markings/FrmColors.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmMarkers.h"
#include "markings/MonthIconsFixture.h"
#include "support/CaseName.h"

#include "base/ShellState.h"
#include "platform/core/Files.h"
#include "platform/forms/Dialogs.h"

#include <QTest>
#include <functional>

using platform::MsgResult;

namespace {

// Commands that repaint the month view, which rebuilds its icons from their files. Each is run with an
// unsaved icon on the 9th of March 2010.
struct RepaintCommand {
    const char* name;
    std::function<void()> prepare; // before the icon is dropped
    std::function<void()> run;
    std::function<bool()> done; // whether the command did its own work
    int ownBoxes = 0;           // message boxes of its own once it goes on
};

void PrintTo(const RepaintCommand& c, std::ostream* os) {
    *os << c.name;
}

// A person's click on a box of "Marker Options".
void clickBox(int index) {
    QTest::mouseClick(frmMarkers().chkMarker[index].widget(), Qt::LeftButton);
}

const RepaintCommand Commands[] = {
    {"ShowNumbersOffset", [] {}, [] { frmMain().mnuOptCalNumbersOffset->click(); }, [] { return NumbersOffset; }},
    {"HideAllMarks", [] {}, [] { frmMain().mnuEditMarksHideAll->click(); }, [] { return MarkerHidden[0]; }},
    {"ShowAllMarks", [] { frmMain().mnuEditMark[3].click(); }, [] { frmMain().mnuEditMarksShowAll->click(); },
     [] { return !MarkerHidden[3]; }},
    {"TodaysMarkItem", [] {}, [] { frmMain().mnuEditMark[TodaySlot].click(); }, [] { return MarkerHidden[TodaySlot]; }},
    {"TodaysMarkBox",
     [] {
         frmMarkers().Show();
         QCoreApplication::processEvents();
     },
     // Done in part is done: a cancelled click must leave the tick too.
     [] { clickBox(TodaySlot); },
     [] { return MarkerHidden[TodaySlot] || frmMarkers().chkMarker[TodaySlot].Value() == 0; }},
    {"HideAllButton",
     [] {
         frmMarkers().Show();
         QCoreApplication::processEvents();
     },
     [] { frmMarkers().cmdCheck[1].click(); }, [] { return MarkerHidden[5]; }},
    {"ColourEditorSave", [] { frmColors().Show(); }, [] { frmColors().cmdSave->click(); },
     [] { return frmColorsIfLoaded() == nullptr; }, 1},
    {"HolidayManagerSave",
     [] {
         // The manager shows the year's list; its file goes, so that the save shows in the folder.
         const QString folder = AppPath + "Holidays/";
         platform::writeLines(folder + "2010Holidays.dat", {"17/03/10:St Patrick"});
         frmHolidays().Show();
         platform::removeFile(folder + "2010Holidays.dat");
     },
     [] { frmHolidays().mnuFileSave->action()->trigger(); },
     [] { return platform::fileExistsNoCase(AppPath + "Holidays/", "2010Holidays.dat"); }},
    {"ClearMark",
     [] {
         // The 9th, pressed and quick-marked, and pressed again for the pop-up that offers to clear it.
         picture_mouse::pressAt(*frmMonth().picMonth, 2.5, 2.25);
         frmMain().mnuOptDateQuickMark->click();
         picture_mouse::pressAt(*frmMonth().picMonth, 2.5, 2.25);
     },
     [] { frmMain().mnuOptDateClearMark->click(); }, [] { return !ThisYearsMarks[2][2][1]; }},
};

class IconRepaintQuestionTest : public MonthIconsFixture, public ::testing::WithParamInterface<RepaintCommand> {
protected:
    void SetUp() override {
        MonthIconsFixture::SetUp();
        showMonth(2010, 3);
        frmMain().mnuOptDateShowIcons->click();
        GetParam().prepare();
        dragPaletteToDay(5, 9);
        ASSERT_TRUE(IconsChanged);
        ASSERT_TRUE(icon(0).Visible());
        dialogs().clear();
    }
    // The question about the icons was the first box the command showed.
    void expectAsked() {
        ASSERT_FALSE(dialogs().asked().empty());
        EXPECT_EQ(dialogs().asked().front().title, "Month Has Changed");
    }
};

TEST_P(IconRepaintQuestionTest, CancelLeavesTheIconsAndTheCommandUndone) {
    dialogs().answer(MsgResult::Cancel);
    GetParam().run();
    expectAsked();
    EXPECT_FALSE(GetParam().done());
    EXPECT_TRUE(IconsChanged);
    EXPECT_FALSE(CancelPressed);
    EXPECT_TRUE(icon(0).Visible());
    EXPECT_EQ(icon(0).Tag, "08:00 Index:05");
    EXPECT_FALSE(exists("2010/Mar_Icons.dat"));
}

TEST_P(IconRepaintQuestionTest, YesSavesTheIconsBeforeTheRepaintShowsThemAgain) {
    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK); // "Calendar Saved."
    for (int i = 0; i < GetParam().ownBoxes; ++i)
        dialogs().answer(MsgResult::OK);
    GetParam().run();
    expectAsked();
    EXPECT_TRUE(GetParam().done());
    EXPECT_FALSE(IconsChanged);
    EXPECT_EQ(monthFile(), lines({"08:00 Index:05"}));
    EXPECT_EQ(icon(0).Tag, "08:00 Index:05");
    EXPECT_TRUE(icon(0).Visible()) << "read back from the month's file";
}

TEST_P(IconRepaintQuestionTest, NoDropsTheIconsAndTheCommandGoesOn) {
    dialogs().answer(MsgResult::No);
    for (int i = 0; i < GetParam().ownBoxes; ++i)
        dialogs().answer(MsgResult::OK);
    GetParam().run();
    expectAsked();
    EXPECT_TRUE(GetParam().done());
    EXPECT_FALSE(IconsChanged);
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_FALSE(exists("2010/Mar_Icons.dat"));
}

INSTANTIATE_TEST_SUITE_P(Commands, IconRepaintQuestionTest, ::testing::ValuesIn(Commands), ReadableCaseName());

TEST_F(MonthIconsFixture, ACommandThatRepaintsAnotherViewAsksNothing) {
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(5, 9);
    // Escape asks before it leaves the month; No keeps the flag clear, so nothing is asked again.
    dialogs().answer(MsgResult::No);
    QTest::keyClick(frmMonth().picMonth->widget(), Qt::Key_Escape);
    ASSERT_EQ(CurrentView, 12);
    dialogs().clear();
    frmMain().mnuEditMarksHideAll->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_TRUE(MarkerHidden[0]);
}

} // namespace
