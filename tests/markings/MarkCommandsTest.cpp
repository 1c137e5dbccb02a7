/*
 * Tests of the date commands in the year and six-month views: quick mark, mark-as with its hover
 * note, clear mark, deleting a year's marks and the displayed-marks items. A test presses a day,
 * which returns its Cell, and runs a command through the main form's menu. It then compares the
 * year's marks file with markLine for that cell and colour, and checks the painted day box with
 * hasDayBox. Answers to message and input boxes are queued through dialogs() before the command
 * runs, and the boxes it asked are inspected afterwards.
 */
#include "markings/FrmHolidays.h"
#include "markings/FrmMarkers.h"
#include "markings/MarkerTable.h"
#include "markings/MarkingsFixture.h"
#include "platform/forms/Dialogs.h"
#include "reminders/FrmBDay.h"

#include <QTest>

using platform::Color;
using platform::dateSerial;
using platform::MsgResult;
namespace colors = platform::colors;

namespace {

// Compared exactly with the text of each hover-note input box.
const QString HoverPrompt = "You may input the Hover Text in the box provided or click Enter or Escape to ignore.";

class MarkCommandsTest : public MarkingsFixture {
protected:
    FrmMain& main() { return frmMain(); }
    // March is index 2 of the year view's month pictures, matching pressYearDay(3, ...).
    platform::PictureBox& march() { return frmYear().picMonth[2]; }
};

TEST_F(MarkCommandsTest, QuickMarkStoresTheDayAtOnceWithoutAskingForANote) {
    const Cell c = pressYearDay(3, 9);
    QTest::keyClick(main().window(), Qt::Key_Q, Qt::ControlModifier);
    if (!exists("2010Marks.dat")) main().mnuOptDateQuickMark->click(); // no active window on this platform
    // A quick mark writes one line with no break after it and no note.
    EXPECT_EQ(marksFile(2010), markLine(c, Magenta).toLatin1());
    EXPECT_TRUE(hasDayBox(march(), c, Magenta));
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MarkCommandsTest, MarkAsColoursTheDayAndAsksForTheNoteProposingTheOldOne) {
    const Cell c = pressYearDay(3, 9);
    // The queued reply answers the hover-note input box that Mark As opens for item 0.
    dialogs().answerInput("Dentist");
    main().mnuOptDateMarkAs[0].click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, HoverPrompt);
    EXPECT_EQ(dialogs().asked()[0].title, "Optional Hover Text for Mar 09, 2010");
    // No default is proposed, because the day had no note before.
    EXPECT_EQ(dialogs().asked()[0].defaultText, "");
    EXPECT_EQ(marksFile(2010), (markLine(c, DarkRed) + "-Dentist").toLatin1());

    // Items 10 and 11 are slots 12 and 13; an empty answer keeps the note.
    dialogs().answerInput("");
    main().mnuOptDateMarkAs[11].click();
    // The second input box proposes the stored note as its default.
    EXPECT_EQ(dialogs().asked()[1].defaultText, "Dentist");
    EXPECT_EQ(marksFile(2010), (markLine(c, 12632256) + "-Dentist").toLatin1());
    EXPECT_TRUE(hasDayBox(march(), c, 12632256));
}

TEST_F(MarkCommandsTest, ANewMarkNeverTakesANoteLeftInTheGrid) {
    const Cell c = pressYearDay(3, 9);
    // A stale note is put in the grid cell of March 9; the quick mark's line still carries no
    // note.
    ThisYearsHoverNotes[2][size_t(c.column)][size_t(c.row)] = "Last year's note";
    main().mnuOptDateQuickMark->click();
    EXPECT_EQ(marksFile(2010), markLine(c, Magenta).toLatin1());
}

TEST_F(MarkCommandsTest, HolidayAndBirthdayItemsMarkNothing) {
    pressYearDay(3, 9);
    dialogs().setAutoAcknowledge(true); // "There is no Holiday List for 2010"
    main().mnuOptDateMarkAs[4].click(); // "Birthday"
    EXPECT_FALSE(exists("2010Marks.dat"));
    // The birthday manager takes the day instead, its name box first.
    ASSERT_NE(frmBDayIfLoaded(), nullptr);
    EXPECT_TRUE(frmBDay().Visible());
    // The birthday manager receives the day as day/month.
    EXPECT_EQ(frmBDay().txt[1].Text(), "09/03");
    main().mnuOptDateMarkAs[8].click(); // "Holiday"
    EXPECT_FALSE(exists("2010Marks.dat"));
    FrmHolidays& h = frmHolidays();
    EXPECT_TRUE(h.Visible());
    // The date arrives in "dd Mon, yyyy" form, with an empty description and no selected row, so
    // the entry is a new one.
    EXPECT_EQ(h.txtDate->Text(), "09 Mar, 2010");
    EXPECT_EQ(h.txtDesc->Text(), "");
    EXPECT_EQ(h.SelectedHolidayRow, -1);
    // A later save of the year writes no phantom mark.
    main().mnuOptDateQuickMark->click();
    // No line break means a single line, the quick mark, with no extra line left by the Birthday
    // or Holiday items.
    EXPECT_EQ(marksFile(2010).count('\n'), 0);
}

TEST_F(MarkCommandsTest, ClearMarkRemovesTheLineAndRepaints) {
    const Cell a = pressYearDay(3, 9);
    main().mnuOptDateQuickMark->click();
    const Cell b = pressYearDay(3, 10);
    main().mnuOptDateQuickMark->click();
    // Only the last pressed day, the 10th, is cleared; the 9th's line stays and is still painted.
    main().mnuOptDateClearMark->setEnabled(true);
    main().mnuOptDateClearMark->click();
    EXPECT_EQ(marksFile(2010), markLine(a, Magenta).toLatin1());
    EXPECT_FALSE(hasDayBox(march(), b, Magenta));
    EXPECT_TRUE(hasDayBox(march(), a, Magenta));
}

TEST_F(MarkCommandsTest, ClearMarkOnAnUnmarkedHolidayColourSendsThePersonToItsManager) {
    const Cell c = pressYearDay(3, 9);
    // Red in the grid with no line in the file: Clear Mark shows only the holiday-manager message.
    ThisYearsMarkColors[2][size_t(c.column)][size_t(c.row)] = Red;
    dialogs().answer(MsgResult::OK);
    main().mnuOptDateClearMark->setEnabled(true);
    main().mnuOptDateClearMark->click();
    EXPECT_EQ(dialogs().texts(), QStringList{"Use the Holiday Manager to remove this mark."});
}

TEST_F(MarkCommandsTest, MarkAsKnowsTheManagersByCaptionAndClearMarkByTheSlotsColours) {
    // The birthdays' slot renamed, and another category given their caption.
    writeFile(
        "Marker Colors.dat",
        readFile("Marker Colors.dat").replace("Birthday:33023", "Jubilee:33023").replace("Anniversary", "Birthday"));
    ReadMarkerColors();
    ASSERT_EQ(main().mnuOptDateMarkAs[4].Caption(), "Jubilee");
    const Cell c = pressYearDay(3, 9);
    dialogs().answerInput("");
    // "Jubilee" marks like any other category, in 33023, and opens no birthday manager; item 2,
    // now captioned "Birthday", opens it and leaves the file unchanged.
    main().mnuOptDateMarkAs[4].click();
    EXPECT_EQ(marksFile(2010), markLine(c, 33023).toLatin1());
    EXPECT_EQ(frmBDayIfLoaded(), nullptr);
    main().mnuOptDateMarkAs[2].click();
    ASSERT_NE(frmBDayIfLoaded(), nullptr);
    EXPECT_TRUE(frmBDay().Visible());
    EXPECT_EQ(marksFile(2010), markLine(c, 33023).toLatin1());

    // An unmarked day in the birthdays' slot colour goes to their manager; one in the colour of the category
    // now captioned "Birthday" is cleared like any other.
    const Cell d = pressYearDay(3, 10);
    main().mnuOptDateClearMark->setEnabled(true);
    // A colour in the grid with no line in the file: for 33023, Clear Mark only points to the
    // Birthday Manager.
    ThisYearsMarkColors[2][size_t(d.column)][size_t(d.row)] = 33023;
    const qsizetype before = dialogs().texts().size();
    dialogs().answer(MsgResult::OK);
    main().mnuOptDateClearMark->click();
    EXPECT_EQ(dialogs().texts().mid(before), QStringList{"Use the Birthday Manager to remove this mark."});
    // With this colour the box count stays at before + 1, and the cell is reset to 0.
    ThisYearsMarkColors[2][size_t(d.column)][size_t(d.row)] = 65280;
    main().mnuOptDateClearMark->click();
    EXPECT_EQ(dialogs().texts().size(), before + 1);
    EXPECT_EQ(ThisYearsMarkColors[2][size_t(d.column)][size_t(d.row)], 0u);
}

TEST_F(MarkCommandsTest, DeleteThisYearsMarksAsksAndRemovesOnlyTheDisplayedYear) {
    // No keeps both files; Yes deletes only the displayed 2010 file and leaves the view at 12.
    writeFile("2010Marks.dat", "02:01:01:255");
    writeFile("2011Marks.dat", "02:01:01:255");
    dialogs().answer(MsgResult::No);
    main().mnuEditDeleteMarks->click();
    EXPECT_TRUE(exists("2010Marks.dat"));
    EXPECT_EQ(dialogs().asked()[0].title, "Preparing to clear the yearly marks");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::YesNo);
    dialogs().answer(MsgResult::Yes);
    main().mnuEditDeleteMarks->click();
    EXPECT_FALSE(exists("2010Marks.dat"));
    EXPECT_TRUE(exists("2011Marks.dat"));
    EXPECT_EQ(CurrentView, 12);
}

TEST_F(MarkCommandsTest, AfterADateIsTypedIntoTheSelectorQuickMarkActsOnThatDate) {
    pressYearDay(3, 9);
    // Typed values plus the imgOpt 0 click move the selected date to 1 June 2012, so the mark goes
    // to 2012Marks.dat and not to the pressed 2010 day.
    main().cmbMonth->setText("June");
    main().cmbDay->setText("1");
    main().cmbYear->setText("2012");
    main().imgOpt_Click(0);
    main().mnuOptDateQuickMark->click();
    EXPECT_FALSE(exists("2010Marks.dat"));
    EXPECT_EQ(marksFile(2012), markLine(cellOf(ThisYearsDateHolders, 2012, 6, 1), Magenta).toLatin1());
}

TEST_F(MarkCommandsTest, AcrossNewYearADayOfTheNextYearGoesToItsOwnFileWithABackup) {
    // The existing line is copied to 2011Marks.bak; the new mark is written first, and the old
    // line follows it after CR LF.
    writeFile("2011Marks.dat", "11:00:00:255");
    SelectedDate = dateSerial(2010, 10, 1);
    Show6MonthCalendar();
    const Cell c = cellOf(NextYearsDateHolders, 2011, 1, 12);
    // January 2011 is picMonth[3] of the view from October 2010; the offsets put the press inside
    // that day's cell.
    picture_mouse::pressAt(frm6Months().picMonth[3], c.column + 0.5, c.row + 1.25);
    main().mnuOptDateQuickMark->click();
    EXPECT_EQ(readFile("2011Marks.bak"), "11:00:00:255");
    EXPECT_EQ(marksFile(2011), (markLine(c, Magenta) + "\r\n11:00:00:255").toLatin1());
    EXPECT_FALSE(exists("2010Marks.dat"));
    EXPECT_TRUE(hasDayBox(frm6Months().picMonth[3], c, Magenta));

    // The year view of that day's year: its file is the displayed year's, and the next year's is not touched.
    Show1YearCalendar();
    main().mnuOptDateQuickMark->click();
    EXPECT_TRUE(marksFile(2011).contains(markLine(c, Magenta).toLatin1()));
    EXPECT_FALSE(exists("2012Marks.dat"));
}

TEST_F(MarkCommandsTest, TheTemplateTakesNoMarks) {
    pressYearDay(3, 9);
    // In template mode, quick mark, mark as and attach hover text write nothing and ask nothing.
    TemplateMode = true;
    main().mnuOptDateQuickMark->click();
    main().mnuOptDateMarkAs[0].click();
    main().mnuOptDateAttachHoverText->click();
    EXPECT_FALSE(exists("2010Marks.dat"));
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MarkCommandsTest, DisplayedMarksItemsKeepTickBoxAndFlagTogether) {
    FrmMain& f = main();
    // The holiday item's menu tick, its hidden flag and its Marker Options box change together;
    // today's mark and the blue box of the day in cell {2, 1, 2} disappear.
    f.mnuEditMark[HolidaySlot].click();
    EXPECT_FALSE(f.mnuEditMark[HolidaySlot].Checked());
    EXPECT_TRUE(MarkerHidden[HolidaySlot]);
    EXPECT_EQ(frmMarkers().chkMarker[HolidaySlot].Value(), 0);
    EXPECT_FALSE(ShowTodayMark) << "hiding the holidays hides today";
    EXPECT_FALSE(hasDayBox(march(), Cell{2, 1, 2}, Blue));

    f.mnuEditMarksHideAll->click();
    // Slots 0 to 13: Hide All clears every tick and box; Show All sets them all and clears every
    // hidden flag, and the blue box comes back.
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(f.mnuEditMark[i].Checked() || frmMarkers().chkMarker[i].Value()) << i;
    f.mnuEditMarksShowAll->click();
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(f.mnuEditMark[i].Checked()) << i;
        EXPECT_EQ(frmMarkers().chkMarker[i].Value(), 1) << i;
        EXPECT_FALSE(MarkerHidden[size_t(i)]) << i;
    }
    EXPECT_TRUE(hasDayBox(march(), Cell{2, 1, 2}, Blue));
}

} // namespace
