/*
 * Tests the template editor opened from the File menu. Opening shows the instruction box, January
 * of the selector's year and the palette in the primary screen's corner. Some days refuse drops,
 * and saving writes the file and ends in the year view of today. Failed saves leave the editor
 * open. The unsaved-changes question is checked when creating, saving, stepping, escaping and
 * closing the program. The helpers queue an OK before each click, for the box that click raises.
 */
#include "markings/MonthIconsFixture.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "support/Desktops.h"

#include <QFile>

using platform::MsgResult;

namespace {

// Must match the box's text exactly, line breaks included.
const QString Instructions = "Click and Drag the Icons onto the selected dates. Icons inserted\r\n"
                             "on the 29th and 30th will be discarded and Icons inserted on the 31st\r\n"
                             "will appear on the last day of each month, i.e., the 28th for February,\r\n"
                             "the 30th for September and so on.\r\n"
                             "\r\n"
                             "When you are finished, select \"Save Calendar Template\" from under\r\n"
                             "the menu \"File\". Shortcut = CTRL + T";

class MonthTemplateTest : public MonthIconsFixture {
protected:
    // The template editor, opened from the File menu of the main window (on the year of the selector).
    void openTemplate() {
        // Answers the instruction box shown on opening; saveTemplate's OK answers "Template
        // Saved.".
        dialogs().answer(MsgResult::OK);
        frmMain().mnuFileCreateTemplate->click();
    }
    void saveTemplate() {
        dialogs().answer(MsgResult::OK);
        frmMain().mnuFileSaveTemplate->click();
    }
};

TEST_F(MonthTemplateTest, CreatingTheTemplateShowsJanuaryThePaletteAndTheInstructions) {
    writeFile("Template.dat", lines({"00:00 Index:04"}));
    openTemplate();
    EXPECT_EQ(dialogs().texts(), QStringList{Instructions});
    EXPECT_TRUE(TemplateMode);
    // The template always opens on 1 January of the selector's year.
    EXPECT_EQ(TemplateDate, platform::dateSerial(2010, 1, 1));
    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(frmYearIfLoaded(), nullptr);
    EXPECT_FALSE(month().picLeft->Visible());
    EXPECT_EQ(frmMain().Caption(), "Velmora Aster - Modifying Template");
    EXPECT_TRUE(frmMain().mnuFileSaveTemplate->Enabled());
    EXPECT_FALSE(frmMain().mnuFileSaveCalendar->Enabled());
    EXPECT_TRUE(frmMain().mnuOptDateRemoveAll->Enabled());
    EXPECT_TRUE(frmIcons().Visible());
    // Without other screens the palette stands at twip 0,0.
    EXPECT_EQ(frmIcons().Left(), 0);
    EXPECT_EQ(frmIcons().Top(), 0);
    // 1 January 2010 is a Friday.
    expectStandsAt(0, 5, 0, 0);
}

// The palette stands in the screen's corner, the primary monitor's wherever that stands in the desktop.
TEST_F(MonthTemplateTest, ThePaletteStandsInTheScreensCornerWhereverTheScreenStands) {
    // The palette's twip position is the primary screen's pixel origin times the twips per pixel,
    // even when that screen is not at the desktop's origin.
    for (const Desktop& d : twoMonitorDesktops()) {
        SCOPED_TRACE(d.name);
        platform::setStandInScreens(d.primary, d.others);
        openTemplate();
        ASSERT_TRUE(frmIcons().Visible());
        EXPECT_EQ(frmIcons().Left(), d.primary.left() * platform::twipsPerPixelX());
        EXPECT_EQ(frmIcons().Top(), d.primary.top() * platform::twipsPerPixelY());
        // Saving and unloading the palette lets the next desktop open the editor afresh.
        saveTemplate();
        platform::Unload(frmIcons());
    }
}

// Drops on the 29th, the 30th and a cell outside January are refused without marking a change. The
// 31st and 28th are stored zero-based as "30:00" and "27:00", and the month's own list is
// untouched.
TEST_F(MonthTemplateTest, TheTemplateTakesNoIconOnThe29thOr30thNorOnACellJanuaryLeaves) {
    openTemplate();
    dragPaletteToDay(1, 29);
    dragPaletteToDay(1, 30);
    // March's own days stay in the cells January leaves: the 1st of March stands on Monday of week one.
    dragPaletteTo(1, cellPoint(1, 0));
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_FALSE(IconsChanged);
    dragPaletteToDay(1, 31);
    dragPaletteToDay(2, 28);
    EXPECT_EQ(TemplateIconTags[0], "30:00 Index:01");
    EXPECT_EQ(TemplateIconTags[1], "27:00 Index:02");
    EXPECT_TRUE(MonthIconTags[0].isEmpty());
}

// The upper-case file is rewritten under its own name. The icon added after the removal takes the
// freed first place in the list. The save closes the editor into the year view of today, not of
// the 2012 shown before.
TEST_F(MonthTemplateTest, SavingTheTemplateEndsInTheYearViewOfToday) {
    writeFile("TEMPLATE.DAT", lines({"00:00 Index:04", "05:01 Index:07"}));
    showMonth(2012, 6);
    openTemplate();
    ASSERT_EQ(TemplateDate, platform::dateSerial(2012, 1, 1));
    removeByPopup(0);
    dragPaletteToDay(9, 31);
    saveTemplate();
    EXPECT_EQ(readFile("TEMPLATE.DAT"), lines({"30:00 Index:09", "05:01 Index:07"}));
    EXPECT_FALSE(QFile::exists(path("Template.dat")));
    ASSERT_FALSE(dialogs().asked().empty());
    EXPECT_EQ(dialogs().texts().last(), "Template Saved.");
    EXPECT_FALSE(TemplateMode);
    EXPECT_FALSE(IconsChanged);
    EXPECT_EQ(TemplateIconCount, 2);
    EXPECT_EQ(frmMonthIfLoaded(), nullptr);
    EXPECT_EQ(frmIconsIfLoaded(), nullptr);
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(SelectedDate, platform::dateSerial(2010, 3, 15));
    EXPECT_EQ(ThisYear, 2010);

    // Every month without a file of its own now shows it.
    showMonth(2010, 2);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Template");
    EXPECT_EQ(icon(0).Tag, "30:00 Index:09");
    expectStandsAt(0, 0, 4, 0); // Sunday 28 February
}

// The selectors follow today's date after the save, so the arrow option keeps it.
TEST_F(MonthTemplateTest, AfterSavingTheTemplateTheDateSelectorShowsToday) {
    showMonth(2012, 6);
    openTemplate();
    dragPaletteToDay(9, 3);
    saveTemplate();
    ASSERT_EQ(SelectedDate, platform::dateSerial(2010, 3, 15));
    EXPECT_EQ(frmMain().cmbMonth->Text(), "March");
    EXPECT_EQ(frmMain().cmbDay->Text(), "15");
    EXPECT_EQ(frmMain().cmbYear->Text(), "2010");
    // The arrow goes to the date the selector shows.
    frmMain().imgOpt_Click(0);
    EXPECT_EQ(SelectedDate, platform::dateSerial(2010, 3, 15));
    EXPECT_EQ(ThisYear, 2010);
}

// Yes confirms Remove All; the save then leaves an existing but empty file.
TEST_F(MonthTemplateTest, RemoveAllThenSaveWritesAnEmptyTemplate) {
    writeFile("Template.dat", lines({"00:00 Index:04", "05:01 Index:07"}));
    openTemplate();
    dialogs().answer(MsgResult::Yes);
    frmMain().mnuOptDateRemoveAll->click();
    EXPECT_EQ(TemplateIconCount, 0);
    saveTemplate();
    EXPECT_TRUE(exists("Template.dat"));
    EXPECT_EQ(readFile("Template.dat"), QByteArray());
}

// A read-only template makes the save fail once, and the editor stays open with its change kept.
TEST_F(MonthTemplateTest, AFailedTemplateSaveReportsAndLeavesTheEditorOpen) {
    writeFile("Template.dat", lines({"00:00 Index:04"}));
    QFile::setPermissions(path("Template.dat"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    openTemplate();
    dragPaletteToDay(3, 2);
    dialogs().setAutoAcknowledge(true);
    frmMain().mnuFileSaveTemplate->click();
    EXPECT_EQ(errorReportsOf("SaveTemplateIcons"), 1);
    EXPECT_FALSE(dialogs().texts().contains("Template Saved."));
    EXPECT_TRUE(TemplateMode);
    EXPECT_TRUE(IconsChanged);
    EXPECT_NE(frmMonthIfLoaded(), nullptr);
    EXPECT_TRUE(frmIcons().Visible());
    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(readFile("Template.dat"), lines({"00:00 Index:04"}));
}

// Cancel at the month's question keeps the month and does not enter the template. Yes then saves
// the month first, writing the 9th as "08:00".
TEST_F(MonthTemplateTest, CreatingTheTemplateAsksAboutTheMonthsIconsFirst) {
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(3, 9);
    dialogs().answer(MsgResult::Cancel);
    frmMain().mnuFileCreateTemplate->click();
    ASSERT_FALSE(dialogs().asked().empty());
    EXPECT_EQ(dialogs().asked().back().title, "Month Has Changed");
    EXPECT_FALSE(TemplateMode);
    EXPECT_TRUE(IconsChanged);
    EXPECT_TRUE(icon(0).Visible());
    EXPECT_FALSE(CancelPressed);

    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK); // "Calendar Saved."
    openTemplate();
    EXPECT_EQ(readFile("2010/Mar_Icons.dat"), lines({"08:00 Index:03"}));
    EXPECT_TRUE(TemplateMode);
}

// A month showing the template still offers Save Template. Answering Yes saves the month file,
// with the template's line first, then saves the template unchanged and ends in the year view.
TEST_F(MonthTemplateTest, SavingTheTemplateFromAMonthShowingItAsksAboutTheMonthsNewIcons) {
    writeFile("Template.dat", lines({"00:00 Index:04"}));
    showMonth(2010, 3);
    ASSERT_TRUE(frmMain().mnuFileSaveTemplate->Enabled());
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(3, 9);
    dialogs().answer(MsgResult::Cancel);
    frmMain().mnuFileSaveTemplate->click();
    EXPECT_TRUE(IconsChanged);
    EXPECT_EQ(CurrentView, 1);

    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK); // "Calendar Saved."
    saveTemplate();
    EXPECT_EQ(readFile("2010/Mar_Icons.dat"), lines({"00:00 Index:04", "08:00 Index:03"}));
    EXPECT_EQ(readFile("Template.dat"), lines({"00:00 Index:04"}));
    ASSERT_FALSE(dialogs().asked().empty());
    EXPECT_EQ(dialogs().texts().last(), "Template Saved.");
    EXPECT_EQ(CurrentView, 12);
}

// Yes at a step key saves the template. The step then starts from today's month in the month view,
// so 15 March 2010 steps to 1 April.
TEST_F(MonthTemplateTest, YesAtTheQuestionOfAStepKeySavesTheTemplateAndStepsInANewMonthWindow) {
    openTemplate();
    dragPaletteToDay(3, 4);
    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK); // "Template Saved."
    // The editor hides the Prev/Next strip; the arrow keys still step.
    pressMonthKey(Qt::Key_Right);
    EXPECT_EQ(readFile("Template.dat"), lines({"03:00 Index:03"}));
    EXPECT_FALSE(TemplateMode);
    // The step goes on from today's month in the month view, the only view open.
    ASSERT_NE(frmMonthIfLoaded(), nullptr);
    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(SelectedDate, platform::dateSerial(2010, 4, 1));
    EXPECT_EQ(frmYearIfLoaded(), nullptr);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Template");
    EXPECT_EQ(icon(0).Tag, "03:00 Index:03");
}

// No at Escape drops the change; the template, if present, lacks the new line.
TEST_F(MonthTemplateTest, NoAtTheQuestionOfEscapeLeavesTheTemplateUnsaved) {
    openTemplate();
    dragPaletteToDay(3, 4);
    dialogs().answer(MsgResult::No);
    pressMonthKey(Qt::Key_Escape);
    EXPECT_FALSE(exists("Template.dat") && readFile("Template.dat").contains("03:00"));
    EXPECT_FALSE(TemplateMode);
    EXPECT_FALSE(IconsChanged);
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(frmMonthIfLoaded(), nullptr);
}

// Escape asks once and saves once.
TEST_F(MonthTemplateTest, YesAtTheQuestionOfEscapeSavesTheTemplateOnce) {
    openTemplate();
    dragPaletteToDay(3, 4);
    dialogs().answer(MsgResult::Yes);
    dialogs().answer(MsgResult::OK);
    pressMonthKey(Qt::Key_Escape);
    EXPECT_EQ(boxesTitled("Month Has Changed"), 1);
    EXPECT_EQ(dialogs().texts().count("Template Saved."), 1);
    EXPECT_EQ(readFile("Template.dat"), lines({"03:00 Index:03"}));
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(frmMonthIfLoaded(), nullptr);
}

// The Yes answer makes closing try to save. The save fails, so Unload returns false and the
// program stays open with its change. With write permission restored, a second Yes saves both
// lines and the close goes through.
TEST_F(MonthTemplateTest, ClosingTheProgramSavesTheTemplateOnYesAndKeepsRunningWhenTheSaveFails) {
    writeFile("Template.dat", lines({"00:00 Index:04"}));
    QFile::setPermissions(path("Template.dat"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    openTemplate();
    dragPaletteToDay(3, 4);
    dialogs().answer(MsgResult::Yes);
    dialogs().setAutoAcknowledge(true);
    EXPECT_FALSE(platform::Unload(frmMain()));
    EXPECT_EQ(errorReportsOf("SaveTemplateIcons"), 1);
    EXPECT_TRUE(frmMainLoaded());
    EXPECT_FALSE(ClosingProgram);
    EXPECT_TRUE(IconsChanged);

    QFile::setPermissions(path("Template.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    dialogs().answer(MsgResult::Yes);
    platform::Unload(frmMain());
    EXPECT_EQ(readFile("Template.dat"), lines({"00:00 Index:04", "03:00 Index:03"}));
    // Only the second attempt raised the success box.
    EXPECT_EQ(dialogs().texts().count("Template Saved."), 1);
    EXPECT_FALSE(frmMainLoaded());
}

} // namespace
