/*
 * Checks the calendar painters' output by reading back the pixels they leave in the year,
 * six-month and month pictures, and the window state each view sets. `PaintersTest` shows the main
 * window and makes today's marker red before every test. Each test sets globals such as
 * `SelectedDate`, `NumbersOffset` or `TemplateMode`, calls one of the `Show…Calendar` painters and
 * then inspects the pictures, the date grids, the menus and the captions. Positions are in cell
 * units: seven columns one unit wide, headings above the row line at 0.75, and row r running from
 * 0.75 + r to 1.75 + r. One-pixel tolerances come from `unitX` and `unitY`. Several tests unload
 * one view's form before showing the next.
 */
#include "calendar/Painters.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthDataFixture.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Image.h"
#include "platform/forms/ImageSurface.h"
#include "platform/forms/QtColor.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "support/CaseName.h"
#include "support/PictureInk.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <set>

using platform::Color;
using platform::Date;
using platform::dateSerial;
using platform::PictureBox;

namespace {

namespace colors = platform::colors;
// Light grey as a packed colour value; the template view draws the 29th and 30th in it.
constexpr Color LightGrey = 0xC0C0C0;

// Every colour of a whole picture.
std::set<Color> allColours(const PictureBox& pic) {
    // A set, so the result is the distinct colours only; a picture with no anti-aliasing yields as
    // many entries as colours drawn.
    std::set<Color> colours;
    // Reads the backing image, not the widget, so the result is what the painter drew, whether or
    // not the widget is on screen.
    const QImage& img = pic.imageSurface().image();
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px)
            colours.insert(platform::fromQRgb(img.pixel(px, py)));
    return colours;
}

// Compares the pictures two image controls hold, which is how a button's pressed or idle state is
// read here.
bool samePicture(const platform::Image& a, const platform::Image& b) {
    return platform::samePicture(a.Picture(), b.Picture());
}

// Which view button shows its pressed picture (-1 none); the others must show their idle one.
int pressedViewButton() {
    // The loop takes buttons 0, 1 and 2, which the tests expect pressed for the month, six-month
    // and year views.
    FrmMain& f = frmMain();
    int pressed = -1;
    for (int i = 0; i < 3; ++i) {
        // If more than one button showed its pressed picture, the highest index would be returned;
        // any button not pressed that doesn't show its idle picture fails the calling test on its
        // own.
        if (samePicture(f.imgCal[i], f.imgCalDown[i]))
            pressed = i;
        else
            EXPECT_TRUE(samePicture(f.imgCal[i], f.imgCalNoFocus[i])) << "button " << i;
    }
    return pressed;
}

// The four year globals plus the spans flag, gathered so a test can compare them in one
// `EXPECT_EQ`.
struct Years {
    int thisYear, nextYear, firstYearShown, secondYear;
    bool spans;
    // The defaulted comparison checks all five members, so the brace lists in the tests must
    // follow this member order.
    bool operator==(const Years&) const = default;
};
// Lets googletest print both sides when a `Years` comparison fails.
std::ostream& operator<<(std::ostream& os, const Years& y) {
    return os << "{this " << y.thisYear << ", next " << y.nextYear << ", first " << y.firstYearShown << ", second "
              << y.secondYear << ", spans " << y.spans << "}";
}
Years displayedYears() {
    // Copies the globals at the moment of the call; take it after the painter has run.
    return {ThisYear, NextYear, FirstYearShown, SecondYear, SpansNextYear};
}

// The menu items the views switch, in one place so a test can compare them as a whole.
struct MenuStates {
    // The member order is the order of the brace lists in the tests, e.g. `{false, …, true}` in
    // the year view has only `deleteMarks` on.
    bool saveTemplate, saveCalendar, print, printNoIcons, removeIcon, showIcons, calendarOptions, removeAll,
        deleteMarks;
    bool operator==(const MenuStates&) const = default;
};
std::ostream& operator<<(std::ostream& os, const MenuStates& m) {
    return os << "{saveTemplate " << m.saveTemplate << ", saveCalendar " << m.saveCalendar << ", print " << m.print
              << ", printNoIcons " << m.printNoIcons << ", removeIcon " << m.removeIcon << ", showIcons " << m.showIcons
              << ", calendarOptions " << m.calendarOptions << ", removeAll " << m.removeAll << ", deleteMarks "
              << m.deleteMarks << "}";
}
MenuStates menuStates() {
    FrmMain& f = frmMain();
    // Each flag reads the menu's `Enabled` state at the time of the call.
    return {f.mnuFileSaveTemplate->Enabled(),
            f.mnuFileSaveCalendar->Enabled(),
            f.mnuFilePrintCalendar->Enabled(),
            f.mnuFilePrintCalendarNoIcons->Enabled(),
            f.mnuOptDateRemoveIcon->Enabled(),
            f.mnuOptDateShowIcons->Enabled(),
            f.mnuOptCal->Enabled(),
            f.mnuOptDateRemoveAll->Enabled(),
            f.mnuEditDeleteMarks->Enabled()};
}
// Puts all nine menus into one state before a paint, so the expectations afterwards show which
// ones the view itself turned on or off.
void setAllMenus(bool on) {
    FrmMain& f = frmMain();
    for (platform::Menu* m :
         {f.mnuFileSaveTemplate, f.mnuFileSaveCalendar, f.mnuFilePrintCalendar, f.mnuFilePrintCalendarNoIcons,
          f.mnuOptDateRemoveIcon, f.mnuOptDateShowIcons, f.mnuOptCal, f.mnuOptDateRemoveAll, f.mnuEditDeleteMarks})
        m->setEnabled(on);
}

// The program as a person has it: started, its main window on the screen, today's colour red.
class PaintersTest : public MonthDataFixture {
protected:
    // The base fixture runs first and loads the month data; the main window is then shown and
    // events are processed so that forms have their sizes before any painter runs.
    void SetUp() override {
        MonthDataFixture::SetUp();
        frmMain().Show();
        QCoreApplication::processEvents();
        // Every other marker colour is zero, so only today's slot brings red into the pictures;
        // the colour-set tests depend on this.
        MarkerColors.fill(0);
        MarkerColors[TodaySlot] = colors::Red;
    }

    // Sets the globally selected date that every painter starts from.
    static void select(int y, int m, int d) { SelectedDate = dateSerial(y, m, d); }
    // Picture index is month − 1, so `yearPicture(3)` is March.
    static PictureBox& yearPicture(int month) { return frmYear().picMonth[month - 1]; }
    // Paints March 2010 in a view (1, 6 or 12) and gives its March picture.
    static PictureBox& paint(int view) {
        // March 2010 begins on a Monday, so day d sits in column (d mod 7) and row (d / 7); e.g.
        // the 17th sits in (3, 2).
        select(2010, 3, 1);
        if (view == 1) {
            Show1MonthCalendar();
            return *frmMonth().picMonth;
        }
        if (view == 6) {
            Show6MonthCalendar();
            return frm6Months().picMonth[0];
        }
        // Any view number other than 1 or 6 falls through to the year view.
        Show1YearCalendar();
        return yearPicture(3);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Twelve months

TEST_F(PaintersTest, YearViewCaptionsItsMonthsAndSetsTheMainWindow) {
    // Menus, label and template mode are all switched on first, so every false value below is the
    // year view's own doing.
    setAllMenus(true);
    frmMain().lblTemplate->setVisible(true);
    TemplateMode = true;
    select(2031, 7, 4);
    Show1YearCalendar();

    FrmYear& f = frmYear();
    for (int k = 0; k < 12; ++k) {
        // Captions are the month name, a comma and the year, e.g. "July, 2031" for k = 6.
        EXPECT_EQ(f.cmdMonth[k].Caption(), platform::monthName(k + 1) + ", 2031");
        EXPECT_TRUE(f.cmdMonth[k].Visible()) << k;
        EXPECT_TRUE(f.picMonth[k].Visible()) << k;
        // Year-view pictures carry no tag, unlike the six-month pictures.
        EXPECT_TRUE(f.picMonth[k].Tag.isEmpty()) << k;
    }
    EXPECT_EQ(CurrentView, 12);
    EXPECT_FALSE(TemplateMode);
    // The second year is the following year even though nothing is drawn from it, which is why
    // `spans` is false.
    EXPECT_EQ(displayedYears(), (Years{2031, 2032, 2031, 2032, false}));
    EXPECT_EQ(frmMain().Caption(), "Velmora Aster: 2031 Calendar");
    EXPECT_EQ(pressedViewButton(), 2);
    // Only the delete-marks item stays on in the year view.
    EXPECT_EQ(menuStates(), (MenuStates{false, false, false, false, false, false, false, false, true}));
    EXPECT_FALSE(frmMain().lblTemplate->Visible());
    EXPECT_TRUE(f.Visible());
}

TEST_F(PaintersTest, YearViewDrawsEveryDayCentredFromTheGrid) {
    // Today is moved to 2009 so that no day in 2010 carries today's mark and every number is plain
    // black.
    select(2010, 5, 20);
    // Set to true to show that the year view ignores it.
    NumbersOffset = true; // the year view always centres
    TodaysDate = dateSerial(2009, 1, 1);
    Show1YearCalendar();

    // May 2010 begins on a Saturday and ends in row 5, column 1.
    PictureBox& may = yearPicture(5);
    // Columns and rows follow the holder layout `[month][column][row]`; a cell whose text starts
    // with a zero character holds no day.
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            // The ink must be present exactly where the grid holds a day, so a stray or missing
            // number fails in that cell.
            const bool day = ThisYearsDateHolders[4][size_t(c)][size_t(r)].at(0) != QChar(0);
            const Ink ink = cellInk(may, c, r);
            EXPECT_EQ(ink.any(), day) << c << "," << r;
            if (!day) continue;
            EXPECT_EQ(ink.colours, std::set<Color>{colors::Black}) << c << "," << r;
            // Centred within two pixels of the column's middle.
            EXPECT_NEAR(ink.centreX(), c + 0.5, 2 * unitX(may)) << c << "," << r;
            // The row line is at r + 0.75, so the number begins at least a quarter of a row below
            // it.
            EXPECT_GE(ink.top, r + 1.0) << c << "," << r;
        }
    }
    // May 2010 has 31 days from column 6 of row 0: index 6 + 30 = 36 places the 31st in row 5,
    // column 1.
    EXPECT_TRUE(cellInk(may, 1, 5).any());
    EXPECT_FALSE(cellInk(may, 2, 5).any());
}

// ---------------------------------------------------------------------------------------------------------
// Today in each view's own sense

TEST_F(PaintersTest, EachViewTakesTodayFromItsOwnClock) {
    // Started on 15 March 2010; the program is still running on the 16th.
    ASSERT_EQ(TodaysDate, dateSerial(2010, 3, 15) + platform::timeSerial(9, 30, 0));
    // The clock moves to just after midnight while the started date stays at the 15th, so views
    // that read different sources disagree by one day.
    setNow(dateSerial(2010, 3, 16) + platform::timeSerial(0, 5, 0));
    select(2010, 3, 1);
    // March 2010 begins on a Monday: the 15th is in cell (1, 2), the 16th in (2, 2).

    Show1YearCalendar();
    // The year view boxes the 15th, the started date, and not the 16th.
    PictureBox& march = yearPicture(3);
    EXPECT_TRUE(hasDayBox(march, 1, 2, colors::Red));
    EXPECT_FALSE(hasDayBox(march, 2, 2, colors::Red));
    // The rectangle lies inside the box of the 15th; the number written on it is white.
    EXPECT_EQ(inkIn(march, 1.15, 2.9, 1.85, 3.6, colors::Red).colours, std::set<Color>{colors::White});

    // The six-month view boxes the 16th, the current clock's date.
    Show6MonthCalendar();
    PictureBox& six = frm6Months().picMonth[0];
    EXPECT_FALSE(hasDayBox(six, 1, 2, colors::Red));
    EXPECT_TRUE(hasDayBox(six, 2, 2, colors::Red));
    EXPECT_EQ(inkIn(six, 2.15, 2.9, 2.85, 3.6, colors::Red).colours, std::set<Color>{colors::White});

    // The six-month form is unloaded before the month view is shown.
    Unload(frm6Months());
    Show1MonthCalendar();
    PictureBox& month = *frmMonth().picMonth;
    // No box in the month view: the number itself takes the colour.
    EXPECT_EQ(cellInk(month, 2, 2).colours, std::set<Color>{colors::Red});
    EXPECT_EQ(cellInk(month, 1, 2).colours, std::set<Color>{colors::Black});
}

// Today is the fixture's 15 March 2010; the 15th of a different month or year must look like any
// other day.
TEST_F(PaintersTest, TodayIsShownOnlyInItsOwnMonthAndYear) {
    struct Case {
        int year, month;
        bool today;
    };
    // Each case is painted in all three views.
    for (const Case& c : {Case{2010, 3, true}, Case{2010, 4, false}, Case{2011, 3, false}}) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        select(c.year, c.month, 1);
        // Assumes `weekday` gives 1 for the first column, so the 1st's column is weekday − 1; e.g.
        // 1 April 2010 gives column 4.
        const int firstColumn = platform::weekday(SelectedDate) - 1;
        // The 15th is 14 cells after the 1st: for April 2010, (4 + 14) % 7 = 4 and (4 + 14) / 7 =
        // 2.
        const int column = (firstColumn + 14) % 7, row = (firstColumn + 14) / 7; // the 15th
        const std::set<Color> expected = c.today ? std::set<Color>{colors::Red} : std::set<Color>{colors::Black};

        Show1MonthCalendar();
        EXPECT_EQ(cellInk(*frmMonth().picMonth, column, row).colours, expected);
        // Each form is unloaded before the next view, so every paint starts from a freshly loaded
        // form.
        Unload(frmMonth());

        Show6MonthCalendar();
        EXPECT_EQ(hasDayBox(frm6Months().picMonth[0], column, row, colors::Red), c.today);
        Unload(frm6Months());

        Show1YearCalendar();
        // `yearPicture` takes the case's month, because the year view draws all twelve.
        EXPECT_EQ(hasDayBox(yearPicture(c.month), column, row, colors::Red), c.today);
    }
}

TEST_F(PaintersTest, WithoutTodaysMarkEveryNumberIsBlack) {
    // With the mark turned off, the 15th, cell (1, 2) of March 2010, looks like any other day in
    // every view.
    ShowTodayMark = false;
    select(2010, 3, 1);
    Show1YearCalendar();
    EXPECT_EQ(cellInk(yearPicture(3), 1, 2).colours, std::set<Color>{colors::Black});
    Show6MonthCalendar();
    EXPECT_EQ(cellInk(frm6Months().picMonth[0], 1, 2).colours, std::set<Color>{colors::Black});
    Unload(frm6Months());
    Show1MonthCalendar();
    EXPECT_EQ(cellInk(*frmMonth().picMonth, 1, 2).colours, std::set<Color>{colors::Black});
}

// Until the marker table is read every colour is 0: today's box is black and its number must still read.
TEST_F(PaintersTest, TodaysBoxStaysLegibleWithAnUnreadMarkerTable) {
    // All colours are zero, including today's slot that `SetUp` made red.
    MarkerColors.fill(0);
    select(2010, 3, 1);
    for (int view : {12, 6}) {
        SCOPED_TRACE(view);
        if (view == 12)
            Show1YearCalendar();
        else
            Show6MonthCalendar();
        // The six-month view starts from the selected March, so its first picture is March.
        PictureBox& pic = view == 12 ? yearPicture(3) : frm6Months().picMonth[0];
        ASSERT_TRUE(hasDayBox(pic, 1, 2, colors::Black));
        // The number in white on the box: enough pixels of it to make out two digits.
        const Ink onBox = inkIn(pic, 1.15, 2.9, 1.85, 3.6, colors::Black);
        EXPECT_EQ(onBox.colours, std::set<Color>{colors::White});
        // White alone isn't enough: a number of at least 16 pixels shows that the digits were
        // drawn and not lost in the black.
        EXPECT_GT(onBox.pixels, 15);
    }
}

// Nothing is smoothed: a picture holds only the colours the painter drew with.
TEST_F(PaintersTest, PicturesHoldOnlyTheColoursDrawn) {
    // Today's red box sits on 15 March 2010, so the three colours are white background, black
    // lines and numbers, and red.
    select(2010, 3, 1);
    Show1YearCalendar();
    EXPECT_EQ(allColours(yearPicture(3)), (std::set<Color>{colors::White, colors::Black, colors::Red}));
    Show6MonthCalendar();
    EXPECT_EQ(allColours(frm6Months().picMonth[0]), (std::set<Color>{colors::White, colors::Black, colors::Red}));
    Unload(frm6Months());
    Show1MonthCalendar();
    EXPECT_EQ(allColours(*frmMonth().picMonth), (std::set<Color>{colors::White, colors::Black, colors::Red}));
}

// ---------------------------------------------------------------------------------------------------------
// The page: headings and grid lines

struct PageCase {
    // One row for each of the three views.
    int view;
    // Number of letters of the weekday name the view prints: 3 for the month and six-month views,
    // 2 for the year view.
    int letters;       // of the heading "Wed"
    double headingTop; // where the heading's line of text begins
    double linesTop;   // where the column lines begin
};

// Names the case by its view when googletest prints a parameter.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << "view " << c.view;
}

class PainterPageTest : public PaintersTest, public ::testing::WithParamInterface<PageCase> {};

// Paints March 2010 in the case's view and checks its grid lines and the Wednesday heading.
TEST_P(PainterPageTest, HeadingsAndLinesStandWhereTheViewPutsThem) {
    const PageCase c = GetParam();
    PictureBox& pic = paint(c.view);

    // The column lines at x = 1 … 6 must run from `linesTop` down to the last row's bottom edge at
    // 6.75.
    for (int x = 1; x <= 6; ++x) {
        EXPECT_EQ(pic.point(x, c.linesTop + 2 * unitY(pic)), colors::Black) << "column line " << x;
        EXPECT_EQ(pic.point(x, 6.75 - unitY(pic)), colors::Black) << "column line " << x;
        // Where the lines start below the top, the space above them must be white, so lines that
        // start too high fail.
        if (c.linesTop > 0) {
            EXPECT_EQ(pic.point(x, c.linesTop - 2 * unitY(pic)), colors::White) << x;
        }
    }
    // Each row line at 0.75 + r must cross the whole width: it is tested at the left edge, the
    // middle and the right edge.
    for (int r = 0; r < 6; ++r)
        for (double x : {unitX(pic), 3.5, 7 - unitX(pic)})
            EXPECT_EQ(pic.point(x, 0.75 + r), colors::Black) << "row line " << r << " at " << x;
    // No frame along the edges.
    EXPECT_EQ(pic.point(unitX(pic), 1.25), colors::White);
    // Just above the grid's bottom edge there is no line, because the last row line is at 5.75.
    EXPECT_EQ(pic.point(0.5, 6.75 - unitY(pic)), colors::White);

    // Wednesday's heading: centred on its column, begun at its top, as many letters as the view prints.
    const double mx = 2 * unitX(pic);
    // Column 3 is Wednesday; a two-pixel margin keeps the column lines out of the box.
    const Ink heading = inkIn(pic, 3 + mx, c.headingTop, 4 - mx, 0.75 - 2 * unitY(pic));
    ASSERT_TRUE(heading.any());
    EXPECT_NEAR(heading.centreX(), 3.5, 2 * unitX(pic));
    const double lineHeight = pic.textHeight("Wed");
    // The heading's ink must start within half a line of text below `headingTop`.
    EXPECT_LT(heading.top, c.headingTop + lineHeight / 2);
    // Nothing between the heading's top and the line above it (the title's line in the month view).
    const double above = c.view == 1 ? 0.375 + 2 * unitY(pic) : 0;
    EXPECT_FALSE(inkIn(pic, 3 + mx, above, 4 - mx, c.headingTop).any()) << "ink above the heading's top";
    // The font is set after painting, only to measure text; the sizes are 10 for the month view
    // and 8.25 for the others.
    pic.setFontSize(c.view == 1 ? 10 : 8.25);
    // The width must exceed the width of one letter fewer: in the year view, "W" < ink width ≤
    // width of "We" + 1 pixel.
    const double shorter = pic.textWidth(QStringLiteral("Wed").left(c.letters - 1));
    const double full = pic.textWidth(QStringLiteral("Wed").left(c.letters));
    EXPECT_GT(heading.right - heading.left, shorter);
    EXPECT_LE(heading.right - heading.left, full + unitX(pic));
}

// The month view puts its headings under the title line; the six-month view starts them a little
// below the top; the year view starts both headings and lines at the very top.
INSTANTIATE_TEST_SUITE_P(Views, PainterPageTest,
                         ::testing::Values(PageCase{1, 3, 0.475, 0.375}, PageCase{6, 3, 0.05, 0},
                                           PageCase{12, 2, 0, 0}),
                         ReadableCaseName());

TEST_F(PaintersTest, MonthTitleIsCentredAboveItsLine) {
    select(2010, 3, 9);
    Show1MonthCalendar();
    PictureBox& pic = *frmMonth().picMonth;
    // Everything above the title line at 0.375 is counted as the title.
    const Ink title = inkIn(pic, 0, 0, 7, 0.375 - unitY(pic));
    ASSERT_TRUE(title.any());
    EXPECT_NEAR(title.centreX(), 3.5, 2 * unitX(pic));
    EXPECT_GE(title.top, 0.1);
    pic.setFontSize(10);
    // At size 10 the ink should be as wide as "March, 2010", within three pixels.
    EXPECT_NEAR(title.right - title.left, pic.textWidth("March, 2010"), 3 * unitX(pic));
    // The title line spans the full width.
    for (double x : {unitX(pic), 3.5, 7 - unitX(pic)})
        EXPECT_EQ(pic.point(x, 0.375), colors::Black) << x;
}

// ---------------------------------------------------------------------------------------------------------
// Day numbers: centred or in the corner

struct NumberCase {
    int view;
    bool offset;
    // Where the 17th's number is expected to sit; the year view is centred in both modes.
    enum Place { Centred, MonthLarge, MultiCorner, MonthCorner } place;
};

// Prints the view and the number mode for googletest's messages.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << "view " << c.view << (c.offset ? " offset" : " large");
}

class PainterNumberTest : public PaintersTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PainterNumberTest, NumbersStandWhereTheModeSays) {
    const NumberCase c = GetParam();
    NumbersOffset = c.offset;
    // The mark is turned off so the number's ink is only black.
    ShowTodayMark = false;
    PictureBox& pic = paint(c.view);
    // The 17th of March 2010: column 3, row 2.
    const Ink ink = cellInk(pic, 3, 2);
    ASSERT_TRUE(ink.any());
    EXPECT_EQ(ink.colours, std::set<Color>{colors::Black});
    const double px = unitX(pic), py = unitY(pic);
    switch (c.place) {
    case NumberCase::Centred:
    case NumberCase::MonthLarge: {
        EXPECT_NEAR(ink.centreX(), 3.5, 2 * px);
        // Centred numbers begin a quarter row below the row line (3.0); the large month numbers
        // begin a little lower still.
        EXPECT_GE(ink.top, c.place == NumberCase::Centred ? 3.0 : 3.05);
        if (c.place == NumberCase::MonthLarge) {
            pic.setFontSize(18);
            // The ink must be taller than half the height of "17" at size 18.
            EXPECT_GT(ink.bottom - ink.top, pic.textHeight("17") / 2) << "a large number";
        }
        break;
    }
    case NumberCase::MultiCorner: {
        pic.setFontSize(8.25);
        const double h = pic.textHeight("17");
        // Corner numbers start 0.05 in from the column's left line, within three pixels.
        EXPECT_GE(ink.left, 3.05);
        EXPECT_LT(ink.left, 3.05 + 3 * px);
        // The ink must stay within half a line of 3.0 in both directions, one extra pixel allowed
        // at the bottom.
        EXPECT_GE(ink.top, 3 - h / 2);
        EXPECT_LE(ink.bottom, 3 + h / 2 + py);
        // Raised by half a line: the number straddles the cell's upper third.
        EXPECT_LT(ink.top, 3.0);
        EXPECT_GT(ink.bottom, 3.0);
        break;
    }
    case NumberCase::MonthCorner: {
        pic.setFontSize(10);
        const double h = pic.textHeight("17");
        EXPECT_GE(ink.left, 3.05);
        EXPECT_LT(ink.left, 3.05 + 3 * px);
        // The number may rise a full line above 3.0 but must end within a pixel of it and below 3
        // − h/3.
        EXPECT_GE(ink.top, 3 - h);
        // The number ends a quarter below the cell's top line.
        EXPECT_LE(ink.bottom, 3.0 + py);
        EXPECT_GT(ink.bottom, 3.0 - h / 3);
        break;
    }
    }
}

// The year view appears twice, to show that the offset mode doesn't move its numbers.
INSTANTIATE_TEST_SUITE_P(
    Modes, PainterNumberTest,
    ::testing::Values(NumberCase{1, false, NumberCase::MonthLarge}, NumberCase{1, true, NumberCase::MonthCorner},
                      NumberCase{6, false, NumberCase::Centred}, NumberCase{6, true, NumberCase::MultiCorner},
                      NumberCase{12, false, NumberCase::Centred}, NumberCase{12, true, NumberCase::Centred}),
    ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// Six months

struct SixCase {
    // The selected date the six-month view starts from.
    Date selected;
    // Expected button captions of the six pictures, in order.
    const char* captions[6];
    // Expected tags of the six pictures; each tag follows its caption's year and month and ends
    // with the picture's index.
    const char* tags[6];
    // Expected year globals after the paint.
    Years years;
};

// Names a case by its selected date.
void PrintTo(const SixCase& c, std::ostream* os) {
    *os << platform::formatDate(c.selected, "dd/mm/yyyy").toStdString();
}

class SixMonthTest : public PaintersTest, public ::testing::WithParamInterface<SixCase> {};

TEST_P(SixMonthTest, MonthsAreCaptionedTaggedAndTheirYearsSet) {
    const SixCase c = GetParam();
    // The view starts at the selected date's month, whatever its day.
    SelectedDate = c.selected;
    Show6MonthCalendar();
    Frm6Months& f = frm6Months();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.cmdView[i].Caption(), c.captions[i]) << i;
        EXPECT_EQ(f.picMonth[i].Tag, c.tags[i]) << i;
        EXPECT_TRUE(f.picMonth[i].Visible()) << i;
    }
    EXPECT_EQ(displayedYears(), c.years);
    // The following year's grid is filled exactly when the view reaches into it.
    const int next = platform::year(c.selected) + 1;
    // `DateCellText` gives the text the grid stores for that date, so a plain string comparison
    // finds it.
    const QString newYear = DateCellText(next, 1, 1);
    bool found = false;
    // January's 1st can be in any of the seven columns of row 0.
    for (int col = 0; col < 7; ++col)
        found = found || NextYearsDateHolders[0][size_t(col)][0] == newYear;
    EXPECT_EQ(found, c.years.spans);
}

// October runs into the next year; July through December stays in its year and leaves the second
// year at 0; December 2009 reaches into 2010.
INSTANTIATE_TEST_SUITE_P(
    Starts, SixMonthTest,
    ::testing::Values(
        SixCase{dateSerial(2010, 10, 15),
                {"October, 2010", "November, 2010", "December, 2010", "January, 2011", "February, 2011", "March, 2011"},
                {"2010100", "2010111", "2010122", "2011013", "2011024", "2011035"},
                {2010, 2011, 2010, 2011, true}},
        SixCase{dateSerial(2010, 7, 31),
                {"July, 2010", "August, 2010", "September, 2010", "October, 2010", "November, 2010", "December, 2010"},
                {"2010070", "2010081", "2010092", "2010103", "2010114", "2010125"},
                {2010, 2011, 2010, 0, false}},
        SixCase{dateSerial(2009, 12, 1),
                {"December, 2009", "January, 2010", "February, 2010", "March, 2010", "April, 2010", "May, 2010"},
                {"2009120", "2010011", "2010022", "2010033", "2010044", "2010055"},
                {2009, 2010, 2009, 2010, true}}),
    ReadableCaseName());

TEST_F(PaintersTest, SixMonthViewDrawsNextYearsDaysFromTheCalendar) {
    select(2010, 10, 15);
    Show6MonthCalendar();
    // January 2011 (picture 3) begins on a Saturday and ends on a Monday in row 5.
    PictureBox& january = frm6Months().picMonth[3];
    // The 1st is in column 6, so column 5 of row 0 is empty.
    EXPECT_FALSE(cellInk(january, 5, 0).any());
    EXPECT_TRUE(cellInk(january, 6, 0).any());
    // Index 6 + 30 = 36 puts the 31st in row 5, column 1, and leaves column 2 empty.
    EXPECT_TRUE(cellInk(january, 1, 5).any());
    EXPECT_FALSE(cellInk(january, 2, 5).any());
}

TEST_F(PaintersTest, SixMonthViewSetsTheMainWindow) {
    // The window is preset as in the year-view test, to show which settings the six-month view
    // changes.
    setAllMenus(true);
    frmMain().lblTemplate->setVisible(true);
    TemplateMode = true;
    select(2010, 10, 15);
    Show6MonthCalendar();
    EXPECT_EQ(CurrentView, 6);
    EXPECT_FALSE(TemplateMode);
    EXPECT_EQ(frmMain().Caption(), "Velmora Aster: 2010 Calendar");
    EXPECT_EQ(pressedViewButton(), 1);
    // Unlike the year view, the six-month view turns off delete-marks too.
    EXPECT_EQ(menuStates(), (MenuStates{false, false, false, false, false, false, false, false, false}));
    EXPECT_FALSE(frmMain().lblTemplate->Visible());
    EXPECT_TRUE(frm6Months().Visible());
}

TEST_F(PaintersTest, AFailedPaintIsReportedUnderThePaintersNameAndStops) {
    // Six months from October 9999 run past the last year there is. (The year's own fill reports its
    // stumble at the year's end first.)
    select(9999, 10, 1);
    // Dialogs are acknowledged automatically, so the error box doesn't block the test and its text
    // is recorded.
    dialogs().setAutoAcknowledge(true);
    Show6MonthCalendar();
    const QStringList texts = dialogs().texts();
    ASSERT_FALSE(texts.isEmpty());
    // The last dialog names the failing painter with the error number, in the shape the error
    // handler builds it.
    EXPECT_TRUE(texts.last().contains("An error occurred in Show6MonthCalendar.\r\nError Number: 5\r\n"))
        << qPrintable(texts.last());
    // The painter's name appears in one dialog only: the failure is reported once and not
    // repeated.
    EXPECT_EQ(texts.filter("Show6MonthCalendar").size(), 1);
    EXPECT_EQ(dialogs().asked().back().title, "Program Error");
    // The same error is also appended to the log file.
    EXPECT_TRUE(readFile("Error.log").contains("Show6MonthCalendar"));
    // The paint ended where it failed: the months it hid are not shown again.
    EXPECT_FALSE(frm6Months().picMonth[0].Visible());
    EXPECT_EQ(CurrentView, 6);
}

// ---------------------------------------------------------------------------------------------------------
// One month

TEST_F(PaintersTest, MonthViewSetsTheMainWindowAndItsState) {
    // All menus start off, so every true flag below is set by the month view.
    setAllMenus(false);
    select(2010, 3, 9);
    Show1MonthCalendar();
    FrmMonth& f = frmMonth();
    EXPECT_EQ(CurrentView, 1);
    // The icons file name comes from the selected month.
    EXPECT_EQ(MonthIconsFile, "Mar_Icons.dat");
    EXPECT_EQ(displayedYears(), (Years{2010, 2011, 2010, 2011, false}));
    EXPECT_EQ(frmMain().Caption(), "Velmora Aster: Mar 2010 Calendar");
    EXPECT_EQ(pressedViewButton(), 0);
    // Save template, remove-all and delete-marks stay off; the save-calendar, print, icon and
    // options items are on.
    EXPECT_EQ(menuStates(), (MenuStates{false, true, true, true, true, true, true, false, false}));
    EXPECT_TRUE(frmMain().lblTemplate->Visible());
    // No template file and no month file exist here, which gives this label (see the last-but-one
    // `IconStateCase`).
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Modified");
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.picMonth->Visible());
    EXPECT_TRUE(f.picNav->Visible());
    // The first icon control exists but stays hidden in a fresh month.
    EXPECT_FALSE(f.picIcon[0].Visible());
}

struct IconStateCase {
    // Whether a template file is written to the test folder before the paint.
    bool templateFile;
    const char* monthFile; // its name in the year's folder, nullptr for none
    // Text written into the month file; an empty string writes an empty file.
    const char* contents;
    // Expected caption of the template label.
    const char* label;
    // Expected enabled states of the two save menus.
    bool saveTemplate, saveCalendar;
};

// Names a case by its files and the month file's contents.
void PrintTo(const IconStateCase& c, std::ostream* os) {
    *os << (c.templateFile ? "template, " : "no template, ") << (c.monthFile ? c.monthFile : "no month file") << " ["
        << c.contents << "]";
}

class MonthIconStateTest : public PaintersTest, public ::testing::WithParamInterface<IconStateCase> {};

TEST_P(MonthIconStateTest, TemplateAndMonthFileDecideTheLabel) {
    const IconStateCase c = GetParam();
    // The template file holds one icon line.
    if (c.templateFile) writeFile("Template.dat", "00:00 Index:01\r\n");
    // Month files live in a folder named for the year.
    if (c.monthFile) writeFile(QStringLiteral("2010/") + c.monthFile, c.contents);
    select(2010, 3, 9);
    Show1MonthCalendar();
    EXPECT_EQ(frmMain().lblTemplate->Caption(), c.label);
    EXPECT_TRUE(frmMain().lblTemplate->Visible());
    EXPECT_EQ(frmMain().mnuFileSaveTemplate->Enabled(), c.saveTemplate);
    EXPECT_EQ(frmMain().mnuFileSaveCalendar->Enabled(), c.saveCalendar);
    // Icons can be removed where the file read holds some.
    const bool icons =
        QString(c.label) == "Monthly View = Template" || (QString(c.label) == "Monthly View = Modified" && *c.contents);
    EXPECT_EQ(frmMain().mnuOptDateRemoveAll->Enabled(), icons);
    // None of these file states may raise a dialog.
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("\n"));
}

// A template alone gives "Template" and save-template on; an empty month file gives "Marks Only";
// a month file with content gives "Modified". The file's name is matched regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Files, MonthIconStateTest,
    ::testing::Values(
        IconStateCase{true, nullptr, "", "Monthly View = Template", true, true},
        IconStateCase{true, "Mar_Icons.dat", "", "Monthly View = Marks Only", false, true},
        IconStateCase{false, "MAR_ICONS.DAT", "", "Monthly View = Marks Only", false, true},
        IconStateCase{true, "Mar_Icons.dat", "02:01 Index:05\r\n", "Monthly View = Modified", false, true},
        IconStateCase{false, "mar_icons.dat", "02:01 Index:05\r\n", "Monthly View = Modified", false, true},
        IconStateCase{false, nullptr, "", "Monthly View = Modified", false, true},
        // Another month's file counts for nothing.
        IconStateCase{true, "Apr_Icons.dat", "", "Monthly View = Template", true, true}),
    ReadableCaseName());

TEST_F(PaintersTest, TemplateModeShowsJanuaryInTheSelectedMonthsCells) {
    setAllMenus(false);
    frmMain().lblTemplate->setVisible(false);
    // Preset to another month's file, to show that template mode leaves it alone.
    MonthIconsFile = "Feb_Icons.dat";
    select(2010, 3, 9);
    TemplateMode = true;
    // The template is drawn from January 2010 while March stays selected.
    TemplateDate = dateSerial(2010, 1, 1);
    Show1MonthCalendar();

    FrmMonth& f = frmMonth();
    PictureBox& pic = *f.picMonth;
    EXPECT_EQ(CurrentView, 1);
    // In template mode the caption names template editing instead of a date, and no view button is
    // pressed.
    EXPECT_EQ(frmMain().Caption(), "Velmora Aster - Modifying Template");
    EXPECT_EQ(pressedViewButton(), -1);
    // Save template is on and save calendar is off, the reverse of the usual month view.
    EXPECT_EQ(menuStates(), (MenuStates{true, false, true, true, true, true, true, false, false}));
    EXPECT_EQ(MonthIconsFile, "Feb_Icons.dat");
    EXPECT_FALSE(frmMain().lblTemplate->Visible());
    // The navigation picture is hidden in template mode.
    EXPECT_FALSE(f.picNav->Visible());
    EXPECT_TRUE(pic.Visible());

    // A title, but no weekday headings.
    EXPECT_TRUE(inkIn(pic, 0, 0, 7, 0.375 - unitY(pic)).any());
    // The band between the title line and the first row line must be empty in every column.
    for (int c = 0; c < 7; ++c)
        EXPECT_FALSE(
            inkIn(pic, c + 2 * unitX(pic), 0.375 + 2 * unitY(pic), c + 1 - 2 * unitX(pic), 0.75 - 2 * unitY(pic)).any())
            << c;
    // January 2010 begins on a Friday: the days not every month has stand out.
    EXPECT_EQ(cellInk(pic, 4, 4).colours, std::set<Color>{colors::Black}); // 28
    EXPECT_EQ(cellInk(pic, 5, 4).colours, std::set<Color>{LightGrey});     // 29
    EXPECT_EQ(cellInk(pic, 6, 4).colours, std::set<Color>{LightGrey});     // 30
    EXPECT_EQ(cellInk(pic, 0, 5).colours, std::set<Color>{colors::Red});   // 31
    // Today (15 March) is not the template's to show.
    EXPECT_EQ(cellInk(pic, 1, 2).colours, std::set<Color>{colors::Black});

    // January's dates in March's cells, where a press on the template finds them; the rest keep March.
    EXPECT_EQ(ThisYearsDateHolders[2][5][0], "01/01/10");
    EXPECT_EQ(ThisYearsDateHolders[2][0][5], "31/01/10");
    // Column 1 of row 0 is empty in January, so it keeps March's 1st.
    EXPECT_EQ(ThisYearsDateHolders[2][1][0], "01/03/10");
    // January's own grid is unchanged.
    EXPECT_EQ(ThisYearsDateHolders[0][5][0], "01/01/10");
}

TEST_F(PaintersTest, MonthViewDropsTheIconsOfTheMonthBefore) {
    FrmMonth& f = frmMonth();
    // Extra icon controls 1 and 2 are added, as the previous month would have left them.
    for (int i = 1; i <= 2; ++i) {
        f.picIcon.add(i, new PictureBox(f.picMonth->widget(), QStringLiteral("picIcon")));
        IconControlUsed[size_t(i)] = true;
    }
    // Counts and tags are set to values other than zero and empty, so the reset after the paint is
    // visible.
    IconControlCount = 3;
    MonthIconCount = 2;
    TemplateIconCount = 1;
    MonthIconTags[5] = "12";
    TemplateIconTags[7] = "40";
    // Control 0 is shown, to check that the paint hides it again.
    f.picIcon[0].setVisible(true);
    select(2010, 4, 1);
    Show1MonthCalendar();

    // Control 0 is kept but hidden; the added controls are removed and marked unused.
    EXPECT_TRUE(f.picIcon.exists(0));
    EXPECT_FALSE(f.picIcon[0].Visible());
    EXPECT_FALSE(f.picIcon.exists(1));
    EXPECT_FALSE(f.picIcon.exists(2));
    EXPECT_FALSE(IconControlUsed[1]);
    EXPECT_FALSE(IconControlUsed[2]);
    EXPECT_EQ(IconControlCount, 0);
    EXPECT_EQ(MonthIconCount, 0);
    EXPECT_EQ(TemplateIconCount, 0);
    EXPECT_TRUE(MonthIconTags[5].isEmpty());
    EXPECT_TRUE(TemplateIconTags[7].isEmpty());
}

TEST_F(PaintersTest, MonthMessagesAreListedOnlyInAWideMonthWindow) {
    // A holiday on the 17th gives the month a message to list.
    addHoliday(3, 17, "Spring Fair");
    select(2010, 3, 9);
    Show1MonthCalendar();
    // The default main window makes the month form wider than 10000 twips, and the message is then
    // listed.
    ASSERT_GT(frmMonth().Width(), 10000);
    EXPECT_TRUE(frmMonth().lblTTT[0].Caption().contains("Spring Fair")) << qPrintable(frmMonth().lblTTT[0].Caption());

    // The month form is unloaded, then the main window is narrowed and the resize is processed
    // before the next paint.
    Unload(frmMonth());
    frmMain().window()->resize(platform::twipsToPixelsX(9500), frmMain().window()->height());
    QCoreApplication::processEvents();
    Show1MonthCalendar();
    ASSERT_LE(frmMonth().Width(), 10000);
    // At 10000 twips or less the list label stays empty.
    EXPECT_TRUE(frmMonth().lblTTT[0].Caption().isEmpty()) << qPrintable(frmMonth().lblTTT[0].Caption());
}

// The pictures keep what was drawn: a resize or hiding them repaints nothing and loses nothing.
TEST_F(PaintersTest, DrawingSurvivesResizesAndHiding) {
    // Green is used by no painter, so a green pixel can only be the test's own dot.
    constexpr Color Green = 0x00FF00;
    select(2010, 3, 1);
    Show1YearCalendar();
    Show1MonthCalendar();
    // One picture from the year view and the month picture, painted one after the other and both
    // kept.
    std::vector<PictureBox*> pictures = {&yearPicture(3), frmMonth().picMonth};
    // A dot no painter draws: a repaint would take it away.
    for (PictureBox* p : pictures)
        p->box(0.2, 2.2, 0.3, 2.3, Green, true);

    QWidget* main = frmMain().window();
    // The window is resized smaller, then larger, then back to its starting size, with events
    // processed after each change.
    for (QSize size : {QSize(700, 500), QSize(1100, 800), main->size()}) {
        main->resize(size);
        QCoreApplication::processEvents();
    }
    // Each picture is hidden and shown again, with events processed in between, so any repaint
    // would run.
    for (PictureBox* p : pictures) {
        p->setVisible(false);
        QCoreApplication::processEvents();
        p->setVisible(true);
        QCoreApplication::processEvents();
    }
    // The dot survives only if nothing repainted the pictures.
    for (PictureBox* p : pictures)
        EXPECT_EQ(p->point(0.25, 2.25), Green) << qPrintable(p->name());
    // What the painters drew also stays: today's box in the year view and the red 15th in the
    // month view.
    EXPECT_TRUE(hasDayBox(yearPicture(3), 1, 2, colors::Red));
    EXPECT_EQ(cellInk(*frmMonth().picMonth, 1, 2).colours, std::set<Color>{colors::Red});
}

} // namespace
