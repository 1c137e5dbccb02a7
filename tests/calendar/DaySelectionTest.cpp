/*
 * Drives the calendar pictures with simulated presses, double-clicks and moves, and checks
 * everything a press on a day writes. This covers the selected, task-list and pointed dates; the
 * main window's day, month, year and date boxes; the current cell; and which date-menu commands
 * are enabled. Each test shows the main window, paints the month, six-month or year view for a
 * date, and locates a day by searching the shared date grids for its dd/mm/yy text. It then
 * presses at that cell's middle in the picture's scale. Popup menus are recorded rather than
 * shown, and dialogs are answered from the fixture's queue.
 */
#include "calendar/DaySelection.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/MarkingsState.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Menu.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "tests/calendar/PictureMouse.h"

#include <QTest>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using namespace picture_mouse;

namespace {

// Dates are compared through this text so that a failure prints them readably.
QString dateText(Date d) {
    return formatDate(d, QStringLiteral("dd mmm yyyy"));
}

// -1 in every field marks a day that cellOf did not find.
struct GridCell {
    int month = -1, column = -1, row = -1;
};

// Where a day lies in a date grid, found by its text.
GridCell cellOf(const CellGrid<QString>& grid, Date d) {
    // Only the day's own month is searched, at m = month - 1. A missing text records a non-fatal
    // failure and answers the -1 cell.
    const QString text = formatDate(d, QStringLiteral("dd")) + "/" + formatDate(d, QStringLiteral("mm")) + "/" +
                         formatDate(d, QStringLiteral("yy"));
    const int m = month(d) - 1;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 6; ++r)
            if (grid[size_t(m)][size_t(c)][size_t(r)] == text) return {m, c, r};
    ADD_FAILURE() << "no cell for " << dateText(d).toStdString();
    return {};
}

// The middle of a cell in a month picture's scale.
double midX(const GridCell& c) {
    // Columns are one unit wide from x = 0, so column c's middle is c + 0.5.
    return c.column + 0.5;
}
double midY(const GridCell& c) {
    // A heading band ends at y = 0.75 and rows are one unit high below it, so row r spans r + 0.75
    // to r + 1.75 and its middle is r + 1.25.
    return c.row + 1.25;
}

class DaySelectionTest : public ProgramFixture {
protected:
    // Popups are collected in popups instead of being shown. The main window is shown and exposed
    // before any test presses, so the events reach a live window.
    void SetUp() override {
        ProgramFixture::SetUp();
        setPopupHandler([this](Menu& m) { popups.push_back(&m); });
        main = &frmMain();
        main->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window()));
    }

    void showMonth(Date d) {
        SelectedDate = d;
        Show1MonthCalendar();
        ASSERT_EQ(CurrentView, 1);
    }
    void showSixMonths(Date d) {
        SelectedDate = d;
        Show6MonthCalendar();
        ASSERT_EQ(CurrentView, 6);
    }
    void showYear(Date d) {
        SelectedDate = d;
        Show1YearCalendar();
        ASSERT_EQ(CurrentView, 12);
    }

    // Paints the view ("month", "six" or "year") at d, a day of March 2010, and answers March's picture.
    PictureBox& showMarch(const std::string& view, Date d) {
        // The six-month view starts at its date's month, so March is picture 0 only when d lies in
        // March. The year view keeps March in picture 2 whatever d is.
        if (view == "month") {
            showMonth(d);
            return *frmMonth().picMonth;
        }
        if (view == "six") {
            showSixMonths(d);
            return frm6Months().picMonth[0];
        }
        showYear(d);
        return frmYear().picMonth[2];
    }

    // Checks every place a selection writes. That is the three dates, the day, month and year
    // selectors, and the dd/mm/yy text in both SelectedDateText and txtDate, whose first two
    // characters must be SelectedDayText.
    void expectSelected(Date d) {
        EXPECT_EQ(dateText(SelectedDate), dateText(d));
        EXPECT_EQ(dateText(TaskListDate), dateText(d));
        EXPECT_EQ(dateText(PointedCellDate), dateText(d));
        EXPECT_EQ(main->cmbMonth->Text(), monthName(month(d)));
        EXPECT_EQ(main->cmbDay->Text(), formatDate(d, QStringLiteral("dd")));
        EXPECT_EQ(main->cmbYear->Text(), QString::number(year(d)));
        const QString text = formatDate(d, QStringLiteral("dd")) + "/" + formatDate(d, QStringLiteral("mm")) + "/" +
                             formatDate(d, QStringLiteral("yy"));
        EXPECT_EQ(SelectedDateText, text);
        EXPECT_EQ(SelectedDayText, text.left(2));
        EXPECT_EQ(main->txtDate->Text(), text);
    }

    FrmMain* main = nullptr;
    std::vector<Menu*> popups;
};

} // namespace

// ---- Pressing a day ----

TEST_F(DaySelectionTest, LeftPressOnADayOfTheYearViewSelectsItWithoutAMenu) {
    // The year view is painted for 15 March, then a day in August is pressed. The task frame
    // caption follows the pressed month.
    showYear(dateSerial(2010, 3, 15));
    const Date day = dateSerial(2010, 8, 19);
    const GridCell cell = cellOf(ThisYearsDateHolders, day);
    pressAt(frmYear().picMonth[cell.month], midX(cell), midY(cell));

    expectSelected(day);
    EXPECT_EQ(CurrentCellMonth, cell.month);
    EXPECT_EQ(CurrentCellColumn, cell.column);
    EXPECT_EQ(CurrentCellRow, cell.row);
    EXPECT_TRUE(popups.empty());
    // The press leaves the derived date parts alone.
    EXPECT_EQ(SelectedDay, 15);
    EXPECT_EQ(SelectedMonth, 3);
    EXPECT_EQ(main->framTasks->Caption(), "Defined Tasks for August");
}

// Only the month view disables Remove Icon on a right press. The command is re-enabled before each
// press, so the six-month and year views are seen to leave it alone. In every view the press also
// selects the day, as a left press does.
TEST_F(DaySelectionTest, RightPressOnADayPopsUpTheDateOptions) {
    struct Case {
        const char* view;
        bool disablesRemoveIcon;
    };
    for (const Case& c : {Case{"month", true}, Case{"six", false}, Case{"year", false}}) {
        SCOPED_TRACE(c.view);
        popups.clear();
        const Date day = dateSerial(2010, 3, 24);
        // The six-month view is painted from 1 March so that March is its first picture.
        PictureBox* pic = &showMarch(c.view, c.view == std::string("six") ? dateSerial(2010, 3, 1) : day);
        main->mnuOptDateRemoveIcon->setEnabled(true);
        const GridCell cell = cellOf(ThisYearsDateHolders, day);
        pressAt(*pic, midX(cell), midY(cell), Qt::RightButton);

        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0], main->mnuDateOptions);
        EXPECT_EQ(main->mnuOptDateRemoveIcon->Enabled(), !c.disablesRemoveIcon);
        expectSelected(day);
    }
}

TEST_F(DaySelectionTest, MiddleButtonSelectsLikeTheLeft) {
    showMonth(dateSerial(2010, 3, 1));
    const Date day = dateSerial(2010, 3, 31);
    const GridCell cell = cellOf(ThisYearsDateHolders, day);
    pressAt(*frmMonth().picMonth, midX(cell), midY(cell), Qt::MiddleButton);
    expectSelected(day);
    EXPECT_TRUE(popups.empty());
}

// The cell's mark flag is set directly before each press. Going true, false, true checks that both
// commands switch both ways rather than keeping their first state.
TEST_F(DaySelectionTest, MarkFlagDecidesQuickMarkAndClearMark) {
    showYear(dateSerial(2010, 3, 15));
    const GridCell cell = cellOf(ThisYearsDateHolders, dateSerial(2010, 6, 9));
    for (bool marked : {true, false, true}) {
        SCOPED_TRACE(marked);
        ThisYearsMarks[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = marked;
        pressAt(frmYear().picMonth[cell.month], midX(cell), midY(cell));
        EXPECT_EQ(main->mnuOptDateQuickMark->Enabled(), !marked);
        EXPECT_EQ(main->mnuOptDateClearMark->Enabled(), marked);
    }
}

TEST_F(DaySelectionTest, RightPressOnAnEmptyCellShowsNoMenuAndKeepsThePointedDay) {
    for (const char* view : {"month", "year"}) {
        SCOPED_TRACE(view);
        popups.clear();
        PictureBox* pic = &showMarch(view, dateSerial(2010, 3, 10));
        const Date day = dateSerial(2010, 3, 10);
        const GridCell cell = cellOf(ThisYearsDateHolders, day);
        pressAt(*pic, midX(cell), midY(cell));
        ASSERT_EQ(dateText(PointedCellDate), dateText(day));

        // March 2010 begins on a Monday: its first Sunday cell is empty.
        pressAt(*pic, 0.5, 1.25, Qt::RightButton);
        // A press on no day clears the selected texts and raises no menu. PointedCellDate and
        // SelectedDate stay on the 10th, while the current cell still moves to column 0, row 0.
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(SelectedDateText, "");
        EXPECT_EQ(SelectedDayText, "");
        EXPECT_EQ(main->txtDate->Text(), "");
        EXPECT_EQ(dateText(PointedCellDate), dateText(day));
        EXPECT_EQ(dateText(SelectedDate), dateText(day));
        EXPECT_EQ(CurrentCellColumn, 0);
        EXPECT_EQ(CurrentCellRow, 0);
    }
}

// At y = 0.3 the press lies in the heading band, so it gives row -1 in the pressed column and
// clears the selected texts. Only the year view also empties txtDate. The selected date, the day
// box and the pointed date keep the 10th.
TEST_F(DaySelectionTest, HeadingBandSelectsNoDay) {
    struct Case {
        const char* view;
        bool clearsDateBox;
    };
    for (const Case& c : {Case{"month", false}, Case{"six", false}, Case{"year", true}}) {
        SCOPED_TRACE(c.view);
        popups.clear();
        PictureBox* pic = &showMarch(c.view, dateSerial(2010, 3, 10));
        const Date day = dateSerial(2010, 3, 10);
        const GridCell cell = cellOf(ThisYearsDateHolders, day);
        pressAt(*pic, midX(cell), midY(cell));
        ASSERT_EQ(SelectedDateText, "10/03/10");

        pressAt(*pic, 4.5, 0.3, Qt::RightButton);
        EXPECT_EQ(CurrentCellColumn, 4);
        EXPECT_EQ(CurrentCellRow, -1) << "the mark commands take this as no day selected";
        EXPECT_EQ(SelectedDateText, "");
        EXPECT_EQ(SelectedDayText, "");
        EXPECT_EQ(main->txtDate->Text(), c.clearsDateBox ? "" : "10/03/10");
        EXPECT_EQ(dateText(SelectedDate), dateText(day));
        EXPECT_EQ(main->cmbDay->Text(), "10");
        EXPECT_EQ(dateText(PointedCellDate), dateText(day));
        EXPECT_TRUE(popups.empty());
    }
}

// Points on the grid lines and the picture's edges go to the even neighbour.
TEST_F(DaySelectionTest, HitTestRoundsHalvesToEven) {
    struct Case {
        float x, y;
        int column, row;
    };
    // Each expected value is x - 0.5 or y - 1.25 rounded half to even. So x = 1.0 gives 0.5,
    // column 0, and x = 3.0 gives 2.5, column 2. Likewise y = 0.75 gives -0.5, row 0, while y =
    // 0.7 gives -0.55, row -1.
    for (const Case& c :
         {Case{0.0f, 3.0f, 0, 2}, Case{1.0f, 3.0f, 0, 2}, Case{2.0f, 3.0f, 2, 2}, Case{3.0f, 3.0f, 2, 2},
          Case{6.99f, 6.74f, 6, 5}, Case{3.5f, 1.75f, 3, 0}, Case{3.5f, 2.75f, 3, 2}, Case{3.5f, 0.75f, 3, 0},
          Case{3.5f, 0.7f, 3, -1}, Case{3.5f, 0.0f, 3, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const PictureCell cell = CellAtPoint(c.x, c.y);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
    }
    // The band includes its lower edge, 0.75, so that point is both on the band and in row 0.
    EXPECT_TRUE(OnHeadingBand(0.75f));
    EXPECT_FALSE(OnHeadingBand(0.7501f));
}

// The first argument, 2, is March's picture. At y = 0.75 the hit test gives row 0, yet the point
// is on the heading band, so no day is selected. At x = 0, y = 3.25 the press lands in column 0,
// row 2. March 2010 starts in column 1, so (1 + 14 - 1) / 7 = 2 gives Sunday the 14th.
TEST_F(DaySelectionTest, PressOnTheBandsLowerEdgeLeavesRowZeroAndNoDay) {
    showYear(dateSerial(2010, 3, 10));
    frmYear().picMonth_MouseDown(2, mouse::Left, 0, 0.0, 0.75);
    EXPECT_EQ(CurrentCellColumn, 0);
    EXPECT_EQ(CurrentCellRow, 0);
    EXPECT_EQ(SelectedDateText, "");
    // The left edge selects the first column.
    frmYear().picMonth_MouseDown(2, mouse::Left, 0, 0.0, 3.25);
    EXPECT_EQ(CurrentCellColumn, 0);
    EXPECT_EQ(SelectedDateText, "14/03/10");
}

// From 20 November 2009 the six pictures run November to April, so picture 2 is January 2010. Its
// days and marks come from the next-year grids. SelectedDay is zeroed first, and here the press
// sets SelectedDay, SelectedMonth and SelectedYear from the pressed day. CurrentCellMonth is
// January's grid index, 0, not the picture index.
TEST_F(DaySelectionTest, SixMonthPressAfterNewYearReadsNextYearsGrids) {
    showSixMonths(dateSerial(2009, 11, 20));
    ASSERT_EQ(frm6Months().cmdView[2].Caption(), "January, 2010");
    const Date day = dateSerial(2010, 1, 5);
    const GridCell cell = cellOf(NextYearsDateHolders, day);
    NextYearsMarks[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = true;
    SelectedDay = 0;

    pressAt(frm6Months().picMonth[2], midX(cell), midY(cell));
    expectSelected(day);
    EXPECT_EQ(NextYearClicked, 1);
    EXPECT_EQ(ClickedPicture, 2);
    EXPECT_EQ(CurrentCellMonth, 0);
    EXPECT_EQ(SelectedDay, 5);
    EXPECT_EQ(SelectedMonth, 1);
    EXPECT_EQ(SelectedYear, 2010);
    EXPECT_TRUE(main->mnuOptDateClearMark->Enabled()) << "next year's mark flag";
    EXPECT_FALSE(main->mnuOptDateQuickMark->Enabled());

    // A month before New Year goes back to this year's grids.
    const Date november = dateSerial(2009, 11, 27);
    const GridCell nov = cellOf(ThisYearsDateHolders, november);
    // Pressing November sets SelectedYear back to 2009 and NextYearClicked back to 0. QuickMark
    // follows this year's unset mark flag.
    pressAt(frm6Months().picMonth[0], midX(nov), midY(nov));
    expectSelected(november);
    EXPECT_EQ(NextYearClicked, 0);
    EXPECT_EQ(ClickedPicture, 0);
    EXPECT_EQ(SelectedYear, 2009);
    EXPECT_TRUE(main->mnuOptDateQuickMark->Enabled());
}

TEST_F(DaySelectionTest, TwoDigitCellYearsKeepTheGridsCentury) {
    // A day of 2031 in the year view, and a six-month view crossing into 2100.
    showYear(dateSerial(2031, 5, 1));
    const Date may = dateSerial(2031, 5, 14);
    GridCell cell = cellOf(ThisYearsDateHolders, may);
    pressAt(frmYear().picMonth[cell.month], midX(cell), midY(cell));
    expectSelected(may);

    // From December 2099, picture 1 is January 2100, whose cell text ends in "00". The press must
    // still give 2100, the grid's own century.
    showSixMonths(dateSerial(2099, 12, 1));
    const Date january = dateSerial(2100, 1, 12);
    cell = cellOf(NextYearsDateHolders, january);
    pressAt(frm6Months().picMonth[1], midX(cell), midY(cell));
    EXPECT_EQ(dateText(SelectedDate), dateText(january));
    EXPECT_EQ(main->cmbYear->Text(), "2100");
    EXPECT_EQ(SelectedYear, 2100);
    EXPECT_EQ(dateText(PointedCellDate), dateText(january)) << "the day pointed at is of 2100 too";
}

// ---- Double-click ----

TEST_F(DaySelectionTest, DoubleClickOnADayTakesItAsTheSelectedDay) {
    // The picture's MouseDown is wrapped so presses can be counted. The double-click's second
    // press reaches the form only as DblClick, and the day is taken without any dialog.
    showYear(dateSerial(2010, 3, 15));
    const Date day = dateSerial(2010, 9, 3);
    const GridCell cell = cellOf(ThisYearsDateHolders, day);
    int presses = 0;
    PictureBox& pic = frmYear().picMonth[cell.month];
    const auto press = pic.MouseDown;
    pic.MouseDown = [&](int b, int s, double x, double y) {
        ++presses;
        press(b, s, x, y);
    };

    doubleClickAt(pic, midX(cell), midY(cell));
    EXPECT_EQ(presses, 1) << "the second press arrives as the double-click alone";
    EXPECT_EQ(dateText(SelectedDate), dateText(day));
    // The note opens for the day, its date parts set first.
    EXPECT_EQ(SelectedDay, 3);
    EXPECT_EQ(SelectedMonth, 9);
    EXPECT_EQ(SelectedYear, 2010);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(DaySelectionTest, DoubleClickWorksFromTheSelectorAndThePointedDay) {
    // SelectedDay is zeroed before each double-click, so reading the day back afterwards shows
    // that the note opened with its parts set. DblClick is called directly at no cell, so the day
    // comes from the selector.
    showMonth(dateSerial(2010, 3, 10));
    PictureBox& pic = *frmMonth().picMonth;
    const Date day = dateSerial(2010, 3, 17);
    const GridCell cell = cellOf(ThisYearsDateHolders, day);
    pressAt(pic, midX(cell), midY(cell));
    SelectedDay = 0;

    // On an empty cell the day still pointed at is the selector's: its note opens.
    frmMonth().picMonth_DblClick();
    EXPECT_EQ(SelectedDay, 17);
    EXPECT_TRUE(NotesFormOpen);
    // The hover rests while the editor is open; it is closed before the pointer moves on.
    UnloadNotesEditor();

    // Once the pointer has passed over another day, the selector's day is not the pointed one.
    SelectedDay = 0;
    const GridCell other = cellOf(ThisYearsDateHolders, dateSerial(2010, 3, 18));
    // Moving over the 18th makes PointedCellDate differ from the selector's 17th.
    moveTo(pic, midX(other), midY(other));
    ASSERT_EQ(dateText(PointedCellDate), dateText(dateSerial(2010, 3, 18)));
    frmMonth().picMonth_DblClick();
    EXPECT_EQ(SelectedDay, 0) << "no note opens";
    EXPECT_EQ(dateText(SelectedDate), dateText(day)) << "the selector's date is taken in both cases";
}

// The selector is set to 31 April, a date that does not exist. The queued answer closes the
// "Invalid Date" box, and the double-click then leaves SelectedDate on the 30th and opens no note.
TEST_F(DaySelectionTest, DoubleClickWithASelectorNamingNoDayChangesNothing) {
    showYear(dateSerial(2010, 3, 15));
    const Date day = dateSerial(2010, 4, 30);
    const GridCell cell = cellOf(ThisYearsDateHolders, day);
    pressAt(frmYear().picMonth[cell.month], midX(cell), midY(cell));
    main->cmbDay->setText(QStringLiteral("31"));
    SelectedDay = 0;

    dialogs().answer(MsgResult::OK);
    frmYear().picMonth_DblClick(3);
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Invalid Date");
    EXPECT_EQ(dateText(SelectedDate), dateText(day));
    EXPECT_EQ(SelectedDay, 0);
}
