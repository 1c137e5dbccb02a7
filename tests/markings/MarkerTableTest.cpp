/*
 * Checks the marker table, which is fourteen name:colour lines in Marker Colors.dat, from the
 * shipped file through start-up, the menus, the colour editor and the marker options window.
 * MarkerTableTest runs on the program the fixture has already started. MarkerFileTest skips that
 * start so a test can lay out the file first and then call start() itself. Tests drive the forms
 * through their controls and the scripted dialogs(), then compare MarkerNames, MarkerColors,
 * MarkerHidden, menu and box states, and the file's bytes.
 */
#include "markings/MarkerTable.h"
#include "base/SetMarkerTextColor.h"
#include "markings/FrmColors.h"
#include "markings/FrmMarkers.h"
#include "markings/MarkingsFixture.h"
#include "platform/forms/Dialogs.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

using platform::Color;
using platform::dateSerial;

namespace {

// The shipped table in slot order, each line CRLF-terminated. Slot 8 Holiday at 255 and slot 11
// Today's Date at 16711680 are the fixture's Red and Blue. Other tests build broken or edited
// files from these bytes with replace, left or appending.
const QByteArray Shipped =
    "Account Payable:128\r\nAccount Receivable:32768\r\nAnniversary:65280\r\nAppointment:8421376\r\n"
    "Birthday:33023\r\nCelebration:8388736\r\nDining:16512\r\nEvent:32896\r\nHoliday:255\r\n"
    "Meeting:8388608\r\nQuick Mark:16711935\r\nToday's Date:16711680\r\nTravel:8421504\r\n"
    "Vacation:12632256\r\n";

class MarkerTableTest : public MarkingsFixture {};

TEST_F(MarkerTableTest, TheProgramFolderShipsTheTableAndAnEmptyHolidaysFolder) {
    EXPECT_EQ(readFile("Marker Colors.dat"), Shipped);
    // The build copy is compared only when it can be opened, so a run without that folder still
    // passes.
    QFile built(QStringLiteral(VA_RESOURCES_DIR) + "/../build/program/Marker Colors.dat");
    if (built.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(built.readAll(), Shipped);
    }
    EXPECT_TRUE(QDir(path("Holidays")).exists());
    EXPECT_TRUE(QDir(path("Holidays")).isEmpty());
}

TEST_F(MarkerTableTest, StartUpSpreadsTheTableToTheMenusAndEditorsAndPaintsTodayBlue) {
    FrmMain& f = frmMain();
    EXPECT_TRUE(MarkerColorsRead);
    EXPECT_EQ(MarkerNames[11], "Today's Date");
    EXPECT_EQ(MarkerColors[11], Blue);
    EXPECT_EQ(f.mnuEditMark[10].Caption(), "Quick Mark");
    EXPECT_TRUE(f.mnuEditMark[10].Visible());
    // A checked menu entry means the category is shown, the opposite of its MarkerHidden flag.
    EXPECT_TRUE(f.mnuEditMark[10].Checked());
    // "Mark Selected Date as..." skips the quick mark and today's slots.
    EXPECT_EQ(f.mnuOptDateMarkAs[9].Caption(), "Meeting");
    // Meeting is table slot 9 and stays at index 9. Travel (slot 12) and Vacation (slot 13) each
    // move down two places, to 10 and 11, because slots 10 and 11 have no entry here.
    EXPECT_EQ(f.mnuOptDateMarkAs[10].Caption(), "Travel");
    EXPECT_EQ(f.mnuOptDateMarkAs[11].Caption(), "Vacation");
    // Both editors are loaded and filled, unseen.
    ASSERT_NE(frmColorsIfLoaded(), nullptr);
    ASSERT_NE(frmMarkersIfLoaded(), nullptr);
    EXPECT_FALSE(frmColors().Visible());
    EXPECT_EQ(frmColors().lblMarker[8].Caption(), "Holiday");
    EXPECT_EQ(frmColors().lblMarker[8].BackColor(), Red);
    EXPECT_EQ(frmMarkers().chkMarker[13].Caption(), "Vacation");
    EXPECT_EQ(frmMarkers().chkMarker[13].Value(), 1);
    EXPECT_TRUE(dialogs().asked().empty());

    // 15 March 2010 is a Monday in the third row: a blue box with a white number, a blue number in the month.
    const Cell today{2, 1, 2};
    platform::PictureBox& march = frmYear().picMonth[2];
    EXPECT_TRUE(hasDayBox(march, today, Blue));
    // The box spans roughly x 1.13 to 1.87 and y 2.88 to 3.62, the corners hasDayBox samples. The
    // point (1.5, 3.3) lies inside it, where the day number is drawn.
    EXPECT_EQ(march.point(1.5, 3.3), platform::colors::White) << "the number on the box";
    SelectedDate = dateSerial(2010, 3, 15);
    Show1MonthCalendar();
    platform::PictureBox& month = *frmMonth().picMonth;
    bool blue = false;
    // Samples a 0.6 by 0.6 square around the day in steps of 0.01 and passes if any point is Blue,
    // so the check does not depend on exactly where the number's pixels fall.
    for (double x = 1.2; x < 1.8; x += 0.01)
        for (double y = 3.0; y < 3.6; y += 0.01)
            blue = blue || month.point(x, y) == Blue;
    EXPECT_TRUE(blue);
}

struct BadTableCase {
    const char* name;
    // One malformed marker file per case. Empty bytes mean the file is removed instead of written.
    QByteArray bytes; // empty: no file at all
};
// Lets gtest print only the case name in messages, not the file bytes.
void PrintTo(const BadTableCase& c, std::ostream* os) {
    *os << c.name;
}

// The marker file as a test lays it out, read by a start-up the test begins itself.
class MarkerFileTest : public MarkingsFixture {
protected:
    // Calls ProgramFixture::SetUp directly, skipping MarkingsFixture::SetUp and its start(), so
    // the file is not read until the test starts the program.
    void SetUp() override { ProgramFixture::SetUp(); }
};

// Derives from MarkerFileTest so each case can write its file before start-up reads it.
class BadMarkerTableTest : public MarkerFileTest, public ::testing::WithParamInterface<BadTableCase> {};

TEST_P(BadMarkerTableTest, ReportsAndLeavesTheDesignCaptionsAndTheEditorsUnloaded) {
    if (GetParam().bytes.isEmpty())
        removeFile("Marker Colors.dat");
    else
        writeFile("Marker Colors.dat", GetParam().bytes);
    // The error report raised during start-up is answered without a scripted reply.
    dialogs().setAutoAcknowledge(true);
    start();
    EXPECT_EQ(errorReportsOf("ReadMarkerColors"), 1);
    EXPECT_FALSE(MarkerColorsRead);
    // With the table applied, index 10 would read Quick Mark. Travel is the caption the menu has
    // without the table, so this shows that no slot was copied.
    EXPECT_EQ(frmMain().mnuEditMark[10].Caption(), "Travel");
    EXPECT_EQ(frmMain().mnuOptDateMarkAs[0].Caption(), "Account Payable");
    EXPECT_EQ(frmColorsIfLoaded(), nullptr);
    EXPECT_EQ(frmMarkersIfLoaded(), nullptr);
}

// Each case must give exactly one ReadMarkerColors report: the file missing, thirteen lines, a
// blank fifteenth line, a first line with no colon or colour, and a negative colour.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMarkerTableTest,
    ::testing::Values(BadTableCase{"missing", {}},
                      BadTableCase{"thirteen_lines", Shipped.left(Shipped.lastIndexOf("Vacation"))},
                      BadTableCase{"a_blank_fifteenth_line", Shipped + "\r\n"},
                      BadTableCase{"a_line_without_colour", QByteArray(Shipped).replace(":128", "")},
                      BadTableCase{"a_negative_colour", QByteArray(Shipped).replace("Holiday:255", "Holiday:-4")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkerTableTest, AFifteenthLineFailsBeforeAnySlotIsRead) {
    // "Feast" in slot 8 would appear if any line were copied before the count check failed.
    // "More:1" makes the fifteenth line.
    writeFile("Marker Colors.dat", QByteArray(Shipped).replace("Holiday:255", "Feast:255") + "More:1\r\n");
    dialogs().setAutoAcknowledge(true);
    ReadMarkerColors();
    EXPECT_EQ(errorReportsOf("ReadMarkerColors"), 1);
    EXPECT_EQ(MarkerNames[8], "Holiday");
}

// The start-up read fails here. Each save path must then report an error and leave the
// fifteen-line file exactly as written.
TEST_F(MarkerFileTest, WhileTheTableIsUnreadNoSaveWritesTheFile) {
    const QByteArray fifteen = Shipped + "Spare:8421504\r\n";
    writeFile("Marker Colors.dat", fifteen);
    dialogs().setAutoAcknowledge(true);
    start();
    ASSERT_EQ(errorReportsOf("ReadMarkerColors"), 1);

    // "Save the Above Settings", "Save This Setting", and the colour editor's save with 14 different colours.
    frmMain().mnuEditMarkerSaveSettings->click();
    frmMarkers().cmdSave->click();
    FrmColors& f = frmColors();
    f.Show();
    // Selecting each label and then palette button i gives fourteen different colours, so the
    // duplicate-colour refusal cannot be what stops this save.
    for (int i = 0; i < 14; ++i) {
        f.lblMarker_Click(i);
        f.cmdColor[i].click();
    }
    f.cmdSave->click();

    EXPECT_EQ(readFile("Marker Colors.dat"), fifteen);
    EXPECT_FALSE(dialogs().texts().contains("Marker Colors Saved."));
    // One report per save path: the menu save, the options window's save and the colour editor's
    // save.
    EXPECT_EQ(errorReportsOf("SaveMarkerColors"), 3);
    for (const auto& a : dialogs().asked())
        if (a.text.contains("An error occurred in SaveMarkerColors.")) {
            EXPECT_TRUE(a.text.contains("Error Number: 9")) << qPrintable(a.text) << " names the reader's error";
        }
    // After the failed save the colour editor stays open and SaveHiddenMarkers is left false.
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(SaveHiddenMarkers);
}

TEST_F(MarkerFileTest, AStarHidesTheCategoryInTheTableTheMenuAndTheBox) {
    // Holiday takes 16711680, Today's Date's colour, and is starred. Today's Date moves to 12345
    // so no two lines share a colour.
    writeFile("Marker Colors.dat", QByteArray(Shipped)
                                       .replace("Holiday:255", "Holiday:16711680*")
                                       .replace("Today's Date:16711680", "Today's Date:12345"));
    start();
    EXPECT_EQ(MarkerNames[8], "Holiday");
    // The star is not part of the colour: 16711680 is 0xFF0000.
    EXPECT_EQ(MarkerColors[8], 0xFF0000u);
    EXPECT_TRUE(MarkerHidden[8]);
    EXPECT_FALSE(frmMain().mnuEditMark[8].Checked());
    EXPECT_EQ(frmMarkers().chkMarker[8].Value(), 0);
    // Slot 7 shows that only the starred line is hidden.
    EXPECT_TRUE(frmMain().mnuEditMark[7].Checked());
}

TEST_F(MarkerTableTest, CaptionColoursFollowTheBoxColoursButBrownTakesYellow) {
    struct Case {
        Color colour, number, caption;
    };
    // Each case writes a box colour into the Dining line (slot 6). For example, box 0x004080 gives
    // number colour 0xFFFFCC and caption colour 0x00FFFF, while 0x00FF00 gives black for both.
    for (const Case& c :
         {Case{0x004080, 0xFFFFCC, 0x00FFFF}, Case{0x00FF00, 0, 0}, Case{0x800000, 0xFFFFFF, 0xFFFFFF}}) {
        writeFile("Marker Colors.dat",
                  QByteArray(Shipped).replace("Dining:16512", "Dining:" + QByteArray::number(c.colour)));
        ReadMarkerColors();
        EXPECT_EQ(MarkerTextColors[6], c.caption) << c.colour;
        // Seeded with 0x123456, a value none of the cases expects, so a call that leaves TextColor
        // unchanged is caught.
        TextColor = 0x123456;
        SetMarkerTextColor(c.colour);
        EXPECT_EQ(TextColor, c.number) << c.colour;
    }
    TextColor = 0x654321;
    SetMarkerTextColor(0x123456);
    EXPECT_EQ(TextColor, 0x654321u) << "a colour outside the palette leaves the number colour";
}

// ---- The colour editor ----

TEST_F(MarkerTableTest, ColourEditorProtectsItsFixedCaptionsAndDropsColons) {
    FrmColors& f = frmColors();
    f.Show();
    // Quick Mark's caption is shown but locked, and its label gets the selection border.
    f.lblMarker_Click(10);
    EXPECT_TRUE(f.lblMarker[10].Border());
    EXPECT_EQ(f.txtEdit->Text(), "Quick Mark");
    EXPECT_TRUE(f.txtEdit->Locked());

    f.lblMarker_Click(8);
    EXPECT_FALSE(f.lblMarker[10].Border());
    // Selecting Holiday moves the border away from label 10 and disables the text box rather than
    // locking it.
    EXPECT_FALSE(f.txtEdit->Enabled()) << "Holiday cannot be retyped";
    EXPECT_FALSE(f.txtEdit->Locked());

    f.lblMarker_Click(2);
    EXPECT_TRUE(f.txtEdit->Enabled());
    // The colon is dropped as it is typed, both in the box and on the label, since a colon
    // separates name from colour in the file.
    f.txtEdit->setText("Jubilee: Gold");
    EXPECT_EQ(f.txtEdit->Text(), "Jubilee Gold");
    EXPECT_EQ(f.lblMarker[2].Caption(), "Jubilee Gold");
    // Typing another category's fixed caption disables the box.
    f.txtEdit->setText("Today's Date");
    EXPECT_FALSE(f.txtEdit->Enabled());
    f.txtEdit->setText("Anniversary");
}

TEST_F(MarkerTableTest, PaletteClickColoursOnlyASelectedLabel) {
    FrmColors& f = frmColors();
    // With no label selected, a palette click changes no label.
    f.cmdColor[4].click();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(f.lblMarker[i].BackColor(), MarkerColors[size_t(i)]) << i;
    f.lblMarker_Click(3);
    f.cmdColor[4].click();
    EXPECT_EQ(f.lblMarker[3].BackColor(), 0x00FFFFu);
}

TEST_F(MarkerTableTest, DuplicateColoursAreRefusedAndNothingIsWritten) {
    FrmColors& f = frmColors();
    f.Show();
    f.lblMarker_Click(0);
    // The new colour duplicates Holiday's, so saving is refused with the message, the file stays
    // unchanged, slot 0 keeps DarkRed and the editor stays open.
    f.cmdColor[0].click(); // red, as the holidays have
    dialogs().answer(platform::MsgResult::OK);
    f.cmdSave->click();
    EXPECT_EQ(dialogs().texts(),
              QStringList{"You cannot use the same color twice. Choose a different color for each category."});
    EXPECT_EQ(readFile("Marker Colors.dat"), Shipped);
    EXPECT_EQ(MarkerColors[0], DarkRed);
    EXPECT_TRUE(f.Visible());
}

TEST_F(MarkerTableTest, SaveChangesAndExitWritesNoStarsAndKeepsTickBoxAndFlagTogether) {
    // Holidays hidden and saved so; then shown again in this run.
    frmMain().mnuEditMark[HolidaySlot].click();
    dialogs().answer(platform::MsgResult::OK);
    frmMain().mnuEditMarkerSaveSettings->click();
    EXPECT_TRUE(readFile("Marker Colors.dat").contains("Holiday:255*\r\n"));
    frmMain().mnuEditMark[HolidaySlot].click();
    EXPECT_FALSE(MarkerHidden[HolidaySlot]);

    // The editor closed and opened again reads the file, which still says hidden.
    Unload(frmColors());
    FrmColors& f = frmColors();
    f.Show();
    EXPECT_FALSE(MarkerHidden[HolidaySlot]);
    f.lblMarker_Click(2);
    f.txtEdit->setText("Jubilee");
    dialogs().answer(platform::MsgResult::OK);
    f.cmdSave->click();
    EXPECT_EQ(dialogs().texts().last(), "Marker Colors Saved.");
    // Save Changes and Exit writes Holiday:255 with no star, because the category is shown in this
    // run. The menu tick and the options box both stay set.
    EXPECT_EQ(readFile("Marker Colors.dat"), QByteArray(Shipped).replace("Anniversary", "Jubilee"));
    EXPECT_FALSE(MarkerHidden[HolidaySlot]);
    EXPECT_TRUE(frmMain().mnuEditMark[HolidaySlot].Checked());
    EXPECT_EQ(frmMarkers().chkMarker[HolidaySlot].Value(), 1);
    EXPECT_EQ(frmMain().mnuEditMark[2].Caption(), "Jubilee");
    // Passes whether the editor was unloaded or only hidden after the save.
    EXPECT_EQ(frmColorsIfLoaded() != nullptr && frmColors().Visible(), false) << "closed after the repaint";
}

TEST_F(MarkerTableTest, AFailedSaveChangesAndExitKeepsTheEditorOpenWithItsEdits) {
    FrmColors& f = frmColors();
    f.Show();
    f.lblMarker_Click(2);
    f.txtEdit->setText("Jubilee");
    f.lblMarker_Click(3);
    f.cmdColor[4].click(); // yellow, which no category has
    dialogs().setAutoAcknowledge(true);
    {
        // Allows only 10 bytes of writing while this block runs, so the first save fails and the
        // retry after the block does not.
        const FileSizeLimit full(10);
        f.cmdSave->click();
    }
    EXPECT_EQ(errorReportsOf("SaveMarkerColors"), 1);
    EXPECT_FALSE(dialogs().texts().contains("Marker Colors Saved."));
    EXPECT_EQ(readFile("Marker Colors.dat"), Shipped);
    ASSERT_NE(frmColorsIfLoaded(), nullptr);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.lblMarker[2].Caption(), "Jubilee");
    EXPECT_EQ(f.lblMarker[3].BackColor(), 0x00FFFFu);
    // The table in use is still the one read.
    EXPECT_EQ(MarkerNames[2], "Anniversary");
    // 8421376 is Appointment's shipped colour. The failed save put neither edit into the table in
    // use.
    EXPECT_EQ(MarkerColors[3], 8421376u);
    EXPECT_EQ(frmMain().mnuEditMark[2].Caption(), "Anniversary");

    // The next try goes through.
    f.cmdSave->click();
    EXPECT_EQ(
        readFile("Marker Colors.dat"),
        QByteArray(Shipped).replace("Anniversary", "Jubilee").replace("Appointment:8421376", "Appointment:65535"));
    EXPECT_EQ(dialogs().texts().last(), "Marker Colors Saved.");
}

// ---- Marker options ----

TEST_F(MarkerTableTest, ReopeningMarkerOptionsByCodeSetsItsBoxesWithoutTheirHandlers) {
    // The month view with unsaved icons: a box handler of category 4, 8 or 11 would ask about them.
    SelectedDate = dateSerial(2010, 3, 15);
    Show1MonthCalendar();
    ASSERT_EQ(CurrentView, 1);
    // With unsaved icons in the month view, a box handler for category 4, 8 or 11 would ask about
    // them. No question is asked, so setting the boxes by code ran none of those handlers.
    IconsChanged = true;
    Unload(frmMarkers());
    frmMain().mnuEditMark[2].click(); // hides category 2 and loads the window again, unseen
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(frmMarkers().chkMarker[i].Value(), i == 2 ? 0 : 1) << i;
        EXPECT_EQ(MarkerHidden[size_t(i)], i == 2) << i;
        EXPECT_EQ(frmMain().mnuEditMark[i].Checked(), i != 2) << i;
    }
    EXPECT_TRUE(IconsChanged);
    IconsChanged = false;
}

TEST_F(MarkerTableTest, MarkerOptionsStandInTwoColumnsOfSeven) {
    FrmMarkers& f = frmMarkers();
    for (int i = 0; i < 14; ++i) {
        // Visibility is checked only when the window is on the screen.
        EXPECT_TRUE(f.chkMarker[i].Visible() || !f.Visible());
        // Two columns of seven boxes: i = 9 sits in the right column at Left 2685, Top 480 + 300 *
        // 2 = 1080.
        EXPECT_EQ(f.chkMarker[i].Top(), 480 + 300 * (i % 7)) << i;
        EXPECT_EQ(f.chkMarker[i].Left(), i < 7 ? 120 : 2685) << i;
    }
}

TEST_F(MarkerTableTest, HidingHolidaysHidesTodayAndShowingBirthdaysBringsItBack) {
    FrmMarkers& f = frmMarkers();
    f.chkMarker[TodaySlot].setValue(0);
    EXPECT_FALSE(ShowTodayMark);
    EXPECT_FALSE(frmMain().mnuEditMark[TodaySlot].Checked());
    f.chkMarker[TodaySlot].setValue(1);
    // Hiding Holidays also leaves ShowTodayMark false and removes the blue box from 15 March.
    f.chkMarker[HolidaySlot].setValue(0);
    EXPECT_FALSE(ShowTodayMark) << "category 11 is still displayed";
    EXPECT_FALSE(hasDayBox(frmYear().picMonth[2], Cell{2, 1, 2}, Blue));
    f.chkMarker[TodaySlot].setValue(0);
    // With Today's box already unticked, unticking and then ticking Birthdays turns ShowTodayMark
    // back on and repaints the blue box.
    f.chkMarker[BirthdaySlot].setValue(0);
    f.chkMarker[BirthdaySlot].setValue(1);
    EXPECT_TRUE(ShowTodayMark) << "category 11 is hidden";
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], Cell{2, 1, 2}, Blue));
}

TEST_F(MarkerTableTest, CheckAllAndSaveThisSettingWriteStarsOnTheHiddenOnly) {
    FrmMarkers& f = frmMarkers();
    // cmdCheck[1] hides every category and turns off today's mark. cmdCheck[0] then shows every
    // category again.
    f.cmdCheck[1].click();
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(MarkerHidden[size_t(i)]);
        EXPECT_FALSE(frmMain().mnuEditMark[i].Checked());
    }
    EXPECT_FALSE(ShowTodayMark);
    f.cmdCheck[0].click();
    EXPECT_TRUE(ShowTodayMark);
    f.chkMarker[3].setValue(0);
    f.chkMarker[12].setValue(0);
    dialogs().answer(platform::MsgResult::OK);
    f.cmdSave->click();
    EXPECT_FALSE(SaveHiddenMarkers);
    QByteArray expected = Shipped;
    // Only the two unticked categories, Appointment (slot 3) and Travel (slot 12), are starred.
    expected.replace("Appointment:8421376", "Appointment:8421376*").replace("Travel:8421504", "Travel:8421504*");
    EXPECT_EQ(readFile("Marker Colors.dat"), expected);
    EXPECT_TRUE(f.chkMarker[0].Value() == 1 && f.chkMarker[3].Value() == 0);
}

} // namespace
