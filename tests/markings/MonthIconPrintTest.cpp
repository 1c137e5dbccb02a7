/*
 * Checks printing of the month's icons against a recording printer. Setup opens March 2010 with
 * the palette, and each print clears the recorded calls and returns only the paintPicture calls.
 * Every visible icon must be painted at its control's place and size with its own picture. Hidden
 * controls and the "no icons" menu item paint none, and each print ends one job.
 */
#include "calendar/modPrint.h"
#include "markings/MonthIconsFixture.h"

#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"

using platform::MsgResult;
using platform::RecordingPrinter;

namespace {

class MonthIconPrintTest : public MonthIconsFixture {
protected:
    void SetUp() override {
        MonthIconsFixture::SetUp();
        // Sets PrinterAvailable; the assertion stops the test before any print if no printer is
        // found.
        CheckForPrinter();
        ASSERT_TRUE(PrinterAvailable);
        showMonth(2010, 3);
        frmMain().mnuOptDateShowIcons->click();
    }
    // A reference dynamic_cast throws std::bad_cast if the installed printer is not a
    // RecordingPrinter.
    static RecordingPrinter& printer() { return dynamic_cast<RecordingPrinter&>(platform::Printer()); }
    static std::vector<platform::RecordingSurface::Call> printWith(platform::Menu* item) {
        // Clearing first means the returned calls belong to this print alone.
        printer().surface().clearCalls();
        EXPECT_TRUE(item->click());
        return printer().calls("paintPicture");
    }
};

TEST_F(MonthIconPrintTest, TheIconsShownArePrintedAtTheirPlacesAndSizesAndWithoutIconsNoneIs) {
    dragPaletteToDay(3, 9);
    dragPaletteToDay(7, 9);
    dragPaletteToDay(40, 31);
    // The second icon is taken off again: its control stays, hidden, and is not printed.
    removeByPopup(1);

    const auto pictures = printWith(frmMain().mnuFilePrintCalendar);
    ASSERT_EQ(pictures.size(), 2u);
    const platform::PictureBox& pic = *frmMonth().picMonth;
    for (size_t n = 0; n < 2; ++n) {
        // Control 1 was removed, so the two painted pictures belong to controls 0 and 2.
        const int control = n == 0 ? 0 : 2;
        const auto& call = pictures[n];
        EXPECT_DOUBLE_EQ(call.x, pic.childLeft(icon(control)));
        EXPECT_DOUBLE_EQ(call.y, pic.childTop(icon(control)));
        EXPECT_NEAR(call.x2 - call.x, pic.childWidth(icon(control)), 1e-12);
        EXPECT_NEAR(call.y2 - call.y, pic.childHeight(icon(control)), 1e-12);
        // 270 twips of the picture's 8900 x 7000.
        EXPECT_NEAR(call.x2 - call.x, 270.0 * 7 / 8900, pixelX());
        EXPECT_NEAR(call.y2 - call.y, 270.0 * 6.75 / 7000, pixelY());
        EXPECT_EQ(call.picture, icon(control).Picture().toImage().convertToFormat(call.picture.format()));
    }
    // Tuesday the 9th in slot 0, Wednesday the 31st in slot 0 of the last week.
    EXPECT_NEAR(pictures[0].x, 2.04, 1.5 * pixelX());
    // As in expectStandsAt, y is the row plus 1.45: row 1 gives 2.45 and row 4 gives 5.45.
    EXPECT_NEAR(pictures[0].y, 2.45, 1.5 * pixelY());
    EXPECT_NEAR(pictures[1].x, 3.04, 1.5 * pixelX());
    EXPECT_NEAR(pictures[1].y, 5.45, 1.5 * pixelY());
    EXPECT_EQ(printer().jobsEnded(), 1);

    // Printing without icons paints no picture but still ends a job.
    EXPECT_TRUE(printWith(frmMain().mnuFilePrintCalendarNoIcons).empty());
    EXPECT_EQ(printer().jobsEnded(), 2);
}

TEST_F(MonthIconPrintTest, AMonthWithoutIconsPrintsNone) {
    EXPECT_TRUE(printWith(frmMain().mnuFilePrintCalendar).empty());
    EXPECT_EQ(printer().jobsEnded(), 1);
}

} // namespace
