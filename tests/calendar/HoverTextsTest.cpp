/*
 * Tests the calendar's mouse-over handling in two layers: first ProbeCategory on a bare
 * ImageSurface, then the hover over the year, month and six-month pictures of a shown main window.
 * The hover fixture fills one cell's entries in this year's or next year's grids of marks, hover
 * notes and birthday and holiday flags, and paints a day box in a category colour. It then moves
 * the mouse there through hover. Each test reads back the picture's tooltip, the date box txtDate,
 * the Attach hover-text menu item, the hover position globals and the note indicator pictures.
 * setCategories supplies the category names and colours and also writes them to the marker file
 * that start-up reads.
 */
#include "calendar/HoverTexts.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/Painters.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/forms/Image.h"
#include "platform/forms/ImageSurface.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "tests/calendar/PictureMouse.h"

#include <QTest>
#include <ostream>
#include <vector>

using namespace platform;
using namespace picture_mouse;

// gtest picks up this overload to print a QString in failure messages as quoted text instead of as
// raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Category colours that nothing else on a month picture is painted in.
Color categoryColor(int c) {
    // Each component moves by a fixed step per category, so the 14 colours differ from one
    // another: category 0 is rgb(10, 100, 200) and category 13 is rgb(23, 165, 161).
    return rgb(10 + c, 100 + 5 * c, 200 - 3 * c);
}

void setCategories() {
    for (int c = 0; c < 14; ++c) {
        MarkerNames[size_t(c)] = QStringLiteral("Cat %1").arg(c);
        MarkerColors[size_t(c)] = categoryColor(c);
    }
    // Runs after the loop, so these two slots keep their own names rather than "Cat n", both in
    // memory and in the file written below.
    MarkerNames[BirthdaySlot] = QStringLiteral("Birthday");
    MarkerNames[HolidaySlot] = QStringLiteral("Holiday");
    // The start-up reads the marker table from its file.
    QStringList lines;
    // Each line reads "name:colour", with the colour written as its integer value.
    for (int c = 0; c < 14; ++c)
        lines << MarkerNames[size_t(c)] + ":" + QString::number(MarkerColors[size_t(c)]);
    platform::writeLines(AppPath + "Marker Colors.dat", lines);
}

// ---- The probe on a bare drawing ----

class ProbeCategoryTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        setCategories();
        // 200 pixels to a unit, finer than the probe's steps.
        surface.scale(0, 0, 7, 6.75);
        // The grey paper colour matters later, where a category given this same colour is found on
        // blank paper.
        surface.setBackColor(rgb(200, 200, 200));
        surface.cls();
    }
    void paint(int category, double left, double right) {
        // A filled strip from y 3.0 to 3.5, so the probe height 3.25 lies inside it and 3.6 lies
        // below it.
        surface.box(left, 3.0, right, 3.5, MarkerColors[size_t(category)], true);
    }
    ImageSurface surface{1400, 1350};
};

// Every strip is 0.02 units (4 pixels) wide and centred where the cases expect a sample or its
// absence, probing at x 3.0: hits from 2.80 to just short of 3.20, misses at 3.22 and beyond
// either end.
TEST_F(ProbeCategoryTest, FindsACategoryWithinTheBandOnly) {
    struct Case {
        const char* what;
        double left, right;
        bool found;
    };
    for (const Case& c :
         {Case{"under the point", 2.99, 3.01, true}, Case{"0.18 to the left", 2.81, 2.83, true},
          Case{"the first position, -0.2", 2.799, 2.801, true}, Case{"0.18 to the right", 3.17, 3.19, true},
          Case{"the last position, just short of +0.2", 3.199, 3.201, true},
          Case{"where a 22nd position would lie", 3.219, 3.221, false}, Case{"beyond the left end", 2.70, 2.77, false},
          Case{"beyond the right end", 3.23, 3.30, false}}) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's strip, so each case sees only its own.
        surface.cls();
        paint(6, c.left, c.right);
        // -1 stands for "no category found".
        EXPECT_EQ(ProbeCategory(surface, 3.0f, 3.25f), c.found ? 6 : -1);
        // The band lies at the mouse's height only.
        EXPECT_EQ(ProbeCategory(surface, 3.0f, 3.6f), -1);
    }
}

// The winner is the lowest category number, not the strip nearest the point: 2 beats 9, then 1
// beats 2, then 0 at the far right edge beats all of them.
TEST_F(ProbeCategoryTest, LowestCategoryWinsWhereverItLies) {
    paint(9, 2.94, 2.96);
    paint(2, 3.14, 3.16);
    EXPECT_EQ(ProbeCategory(surface, 3.0f, 3.25f), 2);
    paint(1, 2.84, 2.86);
    EXPECT_EQ(ProbeCategory(surface, 3.0f, 3.25f), 1);
    paint(0, 3.19, 3.21);
    EXPECT_EQ(ProbeCategory(surface, 3.0f, 3.25f), 0);
}

TEST_F(ProbeCategoryTest, PointsOutsideThePictureMatchNoColour) {
    // White would be the colour of a point outside the picture if its -1 were taken as a colour.
    MarkerColors[3] = 0xFFFFFF;
    // At x 0.05 the leftmost samples fall left of the picture, at 6.95 the rightmost fall right of
    // it, and y -0.5 lies above it; none of these returns category 3.
    EXPECT_EQ(ProbeCategory(surface, 0.05f, 3.25f), -1);
    EXPECT_EQ(ProbeCategory(surface, 6.95f, 3.25f), -1);
    EXPECT_EQ(ProbeCategory(surface, 3.0f, -0.5f), -1);
    // A category in the paper's colour is found anywhere on the paper.
    MarkerColors[12] = rgb(200, 200, 200);
    // The in-picture samples at x 0.05 land on grey paper, which now matches category 12.
    EXPECT_EQ(ProbeCategory(surface, 0.05f, 3.25f), 12);
}

// ---- The hover over the views ----

struct Birthday {
    const char* name;
    // When false, addBirthdays keys the entry to column 0, row 5 of the same month instead of the
    // hovered cell, so that name must not show in the hover text.
    bool onTheDay;
};

class HoverTextsTest : public ProgramFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first, so setCategories writes into the program state and marker
        // file that the fixture has just prepared.
        ProgramFixture::SetUp();
        setCategories();
        main = &frmMain();
        main->Show();
        // Mouse moves are delivered to real widgets, so the window must be exposed before any test
        // hovers.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window()));
        // The tests that start on frmYear's pictures without showing a view rely on the view the
        // program opens in, which this assertion pins.
        ASSERT_EQ(CurrentView, 12);
    }

    struct Cell {
        int month, column, row;
        size_t m() const { return size_t(month); }
        size_t c() const { return size_t(column); }
        size_t r() const { return size_t(row); }
        // Column 3, row 2 gives the point (3.5, 3.25); y leaves room above row 0 for the heading
        // band that the heading test probes at y 0.45.
        double x() const { return column + 0.5; }
        double y() const { return row + 1.25; }
    };

    static Cell cellOf(const CellGrid<QString>& grid, Date d) {
        // A cell is found by comparing grid text with DateCellText's form of the date; the
        // returned month is 0-based.
        const QString text = DateCellText(year(d), month(d), day(d));
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (grid[size_t(month(d) - 1)][size_t(c)][size_t(r)] == text) return {month(d) - 1, c, r};
        // The failure is recorded but the search still returns cell 0,0,0, so the test goes on and
        // reports its later checks against that cell.
        ADD_FAILURE() << "no cell";
        return {0, 0, 0};
    }

    // Moves over a point, after a move elsewhere so that the point counts as new.
    void hover(PictureBox& pic, double x, double y) {
        // The move elsewhere is needed because a repeated point counts as no movement, even one
        // given on another picture of the window.
        moveTo(pic, 0.02, 6.7);
        moveTo(pic, x, y);
    }

    void addBirthdays(const Cell& cell, const std::vector<Birthday>& list, CellGrid<bool>& flags,
                      QString BirthdayEntry::*key) {
        // The record's date is the same for every entry; the only things that vary are the name
        // and the cell key written through the key member (ThisYearsCell or NextYearsCell).
        for (const Birthday& b : list) {
            BirthdayEntry& added = BirthdayRecords.emplace_back();
            added.Record = BirthdayRecord{QStringLiteral("01/01"), QStringLiteral("0"), QString::fromLatin1(b.name),
                                          QStringLiteral("1970")};
            added.*key = b.onTheDay ? CellKey(cell.month, cell.column, cell.row) : CellKey(cell.month, 0, 5);
        }
        // An empty list clears the cell's flag, so a case without birthdays undoes an earlier
        // case's flag.
        flags[cell.m()][cell.c()][cell.r()] = !list.empty();
    }

    bool noteIndicatorShowsANote() const {
        // The note indicator is option picture 1: it shows a note when it holds imgOptExists[1]'s
        // picture and is idle when it holds imgOptNoFocus[1]'s.
        return samePicture(main->imgOpt[1].Picture(), main->imgOptExists[1].Picture());
    }
    bool noteIndicatorIdle() const { return samePicture(main->imgOpt[1].Picture(), main->imgOptNoFocus[1].Picture()); }

    FrmMain* main = nullptr;
};

TEST_F(HoverTextsTest, TodaysBoxNamesItsCategoryAndPostsTheDay) {
    // The year view boxes today in category 11's colour.
    const Cell today = cellOf(ThisYearsDateHolders, dateSerial(2010, 3, 15));
    PictureBox& pic = frmYear().picMonth[today.month];
    hover(pic, today.x(), today.y());

    // The category comes only from the colour of today's box, so the text is the bare name, with
    // no note, birthday or holiday.
    EXPECT_EQ(pic.ToolTipText(), "Cat 11");
    EXPECT_TRUE(main->mnuOptDateAttachHoverText->Enabled());
    EXPECT_EQ(main->txtDate->Text(), "15/03/10");
    EXPECT_EQ(formatDate(PointedCellDate, QStringLiteral("dd/mm/yyyy")), "15/03/2010");
    // HoverMonth is 0-based, so 2 is March.
    EXPECT_EQ(HoverMonth, 2);
    EXPECT_EQ(HoverColumn, today.column);
    EXPECT_EQ(HoverRow, today.row);
    // LastMouseX and LastMouseY keep the point as the picture received it, in the picture's own
    // units.
    const QPointF at = deliveredAt(pic, today.x(), today.y());
    EXPECT_FLOAT_EQ(frmYear().LastMouseX, float(at.x()));
    EXPECT_FLOAT_EQ(frmYear().LastMouseY, float(at.y()));

    // Plain paper of another day: no category, so the Attach item goes off again.
    const Cell other = cellOf(ThisYearsDateHolders, dateSerial(2010, 3, 24));
    // hover moves away and back, so this counts as a new point even on the same picture.
    hover(pic, other.x(), other.y());
    EXPECT_EQ(pic.ToolTipText(), "");
    EXPECT_FALSE(main->mnuOptDateAttachHoverText->Enabled());
    EXPECT_EQ(main->txtDate->Text(), "24/03/10");
}

TEST_F(HoverTextsTest, HoverTextJoinsCategoryNoteBirthdaysAndTheFirstHoliday) {
    struct Case {
        const char* what;
        int category; // painted on the day's box, -1 for none
        bool marked;
        std::vector<Birthday> birthdays;
        std::vector<const char*> holidays;
        bool hideBirthdays, hideHolidays;
        const char* expected;
    };
    // The expected strings join parts with ", ": category, then ": note" when the day is marked,
    // then "Birthday: " with the day's names in list order, then "Holiday: " with only the first
    // of the day's holidays.
    const std::vector<Case> cases = {
        {"category and note", 3, true, {}, {}, false, false, "Cat 3: Dentist"},
        {"a note counts only while its mark does", 3, false, {}, {}, false, false, "Cat 3"},
        {"category, note and two birthdays",
         3,
         true,
         {{"Ann", true}, {"Zed", false}, {"Bob", true}},
         {},
         false,
         false,
         "Cat 3: Dentist, Birthday: Ann, Bob"},
        {"the birthday category", 4, false, {{"Ann", true}, {"Bob", true}}, {}, false, false, "Birthday: Ann, Bob"},
        {"birthday on plain paper", -1, false, {{"Ann", true}}, {}, false, false, "Birthday: Ann"},
        {"the holiday category with a birthday",
         8,
         false,
         {{"Ann", true}},
         {"Flag Day"},
         false,
         false,
         "Holiday, Birthday: Ann, Holiday: Flag Day"},
        {"holiday on plain paper, only the first named",
         -1,
         false,
         {},
         {"Flag Day", "Second Feast"},
         false,
         false,
         "Holiday: Flag Day"},
        {"category and holiday", 3, false, {}, {"Flag Day"}, false, false, "Cat 3, Holiday: Flag Day"},
        {"hidden birthdays and holidays", -1, false, {{"Ann", true}}, {"Flag Day"}, true, true, ""},
    };
    const Date date = dateSerial(2010, 6, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Repainting the year view each case wipes the previous case's day box.
        Show1YearCalendar();
        BirthdayRecords.clear();
        Holidays.clear();
        // Hiding these slots must drop the birthday and holiday parts even when they are present,
        // as the last case shows.
        MarkerHidden[BirthdaySlot] = c.hideBirthdays;
        MarkerHidden[HolidaySlot] = c.hideHolidays;
        const Cell cell = cellOf(ThisYearsDateHolders, date);
        PictureBox& pic = frmYear().picMonth[cell.month];
        // A category of -1 paints nothing, leaving the day on plain paper.
        if (c.category >= 0) DrawDayBox(pic, cell.column, cell.row, MarkerColors[size_t(c.category)]);
        ThisYearsMarks[cell.m()][cell.c()][cell.r()] = c.marked;
        // The note is set in every case, so only the mark decides whether it shows.
        ThisYearsHoverNotes[cell.m()][cell.c()][cell.r()] = QStringLiteral("Dentist");
        addBirthdays(cell, c.birthdays, ThisYearsBirthdayFlags, &BirthdayEntry::ThisYearsCell);
        // A holiday of another day, first in the list, and a key that names no cell.
        Holidays.push_back({QString(), QStringLiteral("Elsewhere"), CellKey(cell.month, 0, 5)});
        Holidays.push_back({QString(), QStringLiteral("Broken"), QStringLiteral("0a0102")});
        for (const char* h : c.holidays)
            Holidays.push_back({QString(), QString::fromLatin1(h), CellKey(cell.month, cell.column, cell.row)});
        // The flag follows the case's list, so a case without holidays clears an earlier case's
        // flag.
        ThisYearsHolidayFlags[cell.m()][cell.c()][cell.r()] = !c.holidays.empty();

        hover(pic, cell.x(), cell.y());
        EXPECT_EQ(pic.ToolTipText(), QString::fromLatin1(c.expected));
        // The Attach item follows only the probed colour, including the birthday and holiday
        // slots, and not the birthdays or holidays found through the flags.
        EXPECT_EQ(main->mnuOptDateAttachHoverText->Enabled(), c.category >= 0);
        EXPECT_EQ(main->txtDate->Text(), "10/06/10");
    }
}

TEST_F(HoverTextsTest, NeighboursColourNamesTheCategoryButTheHoveredCellGivesTheRest) {
    const Cell cell = cellOf(ThisYearsDateHolders, dateSerial(2010, 6, 9));
    PictureBox& pic = frmYear().picMonth[cell.month];
    DrawDayBox(pic, cell.column + 1, cell.row, MarkerColors[6]);
    ThisYearsMarks[cell.m()][cell.c()][cell.r()] = true;
    ThisYearsHoverNotes[cell.m()][cell.c()][cell.r()] = QStringLiteral("Mine");
    ThisYearsMarks[cell.m()][cell.c() + 1][cell.r()] = true;
    ThisYearsHoverNotes[cell.m()][cell.c() + 1][cell.r()] = QStringLiteral("Neighbour's");

    // At x column+0.96 the probe's samples reach the neighbour's box; the colour comes from there,
    // while the note still comes from the hovered cell's own grids.
    hover(pic, cell.column + 0.96, cell.y());
    EXPECT_EQ(HoverColumn, cell.column);
    EXPECT_EQ(pic.ToolTipText(), "Cat 6: Mine");
    EXPECT_EQ(main->txtDate->Text(), "09/06/10");
}

TEST_F(HoverTextsTest, HeadingBandShowsAtMostTheCategory) {
    const Cell cell = cellOf(ThisYearsDateHolders, dateSerial(2010, 6, 2));
    PictureBox& pic = frmYear().picMonth[cell.month];
    hover(pic, cell.x(), cell.y());
    // Fixes the date shown before the hover over the heading, which must leave it unchanged.
    ASSERT_EQ(main->txtDate->Text(), "02/06/10");
    ThisYearsNoteFlags[cell.m()][cell.c()][0] = true;
    ThisYearsMarks[cell.m()][cell.c()][0] = true;
    ThisYearsHoverNotes[cell.m()][cell.c()][0] = QStringLiteral("Row note");
    // The box lies in the heading band above row 0, in the same column as the day just hovered.
    pic.box(cell.column + 0.3, 0.3, cell.column + 0.7, 0.6, MarkerColors[5], true);

    hover(pic, cell.x(), 0.45);
    // The heading band maps to row -1, and the row-0 note, mark and flag set above do not reach
    // the text or the indicator.
    EXPECT_EQ(HoverRow, -1);
    EXPECT_EQ(pic.ToolTipText(), "Cat 5");
    EXPECT_TRUE(main->mnuOptDateAttachHoverText->Enabled());
    EXPECT_EQ(main->txtDate->Text(), "02/06/10");
    EXPECT_TRUE(noteIndicatorIdle());
}

TEST_F(HoverTextsTest, NoteIndicatorFollowsTheHoveredDay) {
    struct Case {
        const char* view;
        bool blankKeepsIndicator;
    };
    for (const Case& c : {Case{"year", false}, Case{"month", true}}) {
        SCOPED_TRACE(c.view);
        PictureBox* pic = nullptr;
        // The month picture is laid out like the year view's March, so cells found in
        // ThisYearsDateHolders are used on both.
        if (c.view == std::string("month")) {
            SelectedDate = dateSerial(2010, 3, 1);
            Show1MonthCalendar();
            pic = frmMonth().picMonth;
        } else {
            pic = &frmYear().picMonth[2];
        }
        const Cell cell = cellOf(ThisYearsDateHolders, dateSerial(2010, 3, 11));
        ThisYearsNoteFlags[cell.m()][cell.c()][cell.r()] = true;
        hover(*pic, cell.x(), cell.y());
        EXPECT_TRUE(noteIndicatorShowsANote());

        // The first Sunday of March 2010 is blank.
        hover(*pic, 0.5, 1.25);
        // On a blank cell the month view keeps the indicator as it was, while the year view resets
        // it.
        EXPECT_EQ(noteIndicatorShowsANote(), c.blankKeepsIndicator);
        // A blank cell leaves the date box on the last real day.
        EXPECT_EQ(main->txtDate->Text(), "11/03/10");

        hover(*pic, 1.5, 1.25); // 1 March, no note
        EXPECT_TRUE(noteIndicatorIdle());
    }
}

TEST_F(HoverTextsTest, NothingChangesWhileTheNotesEditorIsOpenOrTheMouseHasNotMoved) {
    const Cell today = cellOf(ThisYearsDateHolders, dateSerial(2010, 3, 15));
    PictureBox& march = frmYear().picMonth[2];
    // While the notes editor is open the hover leaves the tooltip and the date box untouched.
    NotesFormOpen = true;
    hover(march, today.x(), today.y());
    EXPECT_EQ(march.ToolTipText(), "");
    EXPECT_EQ(main->txtDate->Text(), "");
    NotesFormOpen = false;

    // After the editor closes, the same point is taken up again, since hover moves away first.
    hover(march, today.x(), today.y());
    ASSERT_EQ(march.ToolTipText(), "Cat 11");
    // The same place on another picture of the window counts as not moved.
    PictureBox& june = frmYear().picMonth[5];
    // moveTo without the move away: the picture differs, but the position equals the last one.
    moveTo(june, today.x(), today.y());
    EXPECT_EQ(HoverMonth, 2);
    EXPECT_EQ(main->txtDate->Text(), "15/03/10");
    EXPECT_EQ(june.ToolTipText(), "");
}

TEST_F(HoverTextsTest, TemplateExplainsItsTwoDayColours) {
    SelectedDate = dateSerial(2010, 3, 1);
    Show1MonthCalendar();
    TemplateMode = true;
    PictureBox& pic = *frmMonth().picMonth;
    pic.cls();
    // Two colours the template explains, plus a category box further right that shows nothing
    // while the template is up.
    pic.box(2.3, 3.0, 2.4, 3.5, 0x0000FF, true);
    pic.box(4.6, 3.0, 4.7, 3.5, 0xC0C0C0, true);
    pic.box(6.0, 3.0, 6.9, 3.5, MarkerColors[2], true);
    // Turned on by hand so the test can see the template hover turn it off.
    main->mnuOptDateAttachHoverText->setEnabled(true);

    struct Case {
        double x;
        const char* expected;
    };
    for (const Case& c : {Case{2.2, "31 signifies the last day of any month."},
                          Case{4.75, "Icons cannot be saved to this day."}, Case{1.0, ""}, Case{6.5, ""}}) {
        SCOPED_TRACE(c.x);
        // x 2.2 reaches the first box within the probe's +0.2, x 4.75 reaches the second within
        // -0.2, and x 1.0 finds only paper.
        hover(pic, c.x, 3.25);
        EXPECT_EQ(pic.ToolTipText(), QString::fromLatin1(c.expected));
        EXPECT_FALSE(main->mnuOptDateAttachHoverText->Enabled());
        EXPECT_EQ(main->txtDate->Text(), "") << "the template has no days";
    }
    // The template's hover keeps no position: the same point counts as new once the template is gone.
    TemplateMode = false;
    moveTo(pic, 6.5, 3.25);
    // The point was the last one hovered in template mode, yet it is taken up as new and now names
    // category 2.
    EXPECT_EQ(pic.ToolTipText(), "Cat 2");
}

TEST_F(HoverTextsTest, SixMonthViewAfterNewYearReadsNextYearsData) {
    SelectedDate = dateSerial(2009, 11, 20);
    Show6MonthCalendar();
    Frm6Months& f = frm6Months();
    // The picture at index 2 shows January 2010, the month after the view's year turns.
    ASSERT_EQ(f.cmdView[2].Caption(), "January, 2010");
    // Reset so the end of the block can show that the hover leaves it alone.
    NextYearClicked = 0;

    const Cell cell = cellOf(NextYearsDateHolders, dateSerial(2010, 1, 14));
    PictureBox& pic = f.picMonth[2];
    DrawDayBox(pic, cell.column, cell.row, MarkerColors[3]);
    NextYearsMarks[cell.m()][cell.c()][cell.r()] = true;
    NextYearsHoverNotes[cell.m()][cell.c()][cell.r()] = QStringLiteral("Next year's");
    // A decoy for the same cell in this year's grid: the text must come from next year's.
    ThisYearsHoverNotes[cell.m()][cell.c()][cell.r()] = QStringLiteral("This year's");
    NextYearsNoteFlags[cell.m()][cell.c()][cell.r()] = true;
    addBirthdays(cell, {{"Ann", true}}, NextYearsBirthdayFlags, &BirthdayEntry::NextYearsCell);
    // Option picture 0 is set to a different picture so the test can see the hover put it back to
    // its idle picture.
    main->imgOpt[0].setPicture(main->imgOptExists[1].Picture());

    hover(pic, cell.x(), cell.y());
    EXPECT_EQ(pic.ToolTipText(), "Cat 3: Next year's, Birthday: Ann");
    EXPECT_EQ(main->txtDate->Text(), "14/01/10");
    // January is month 0 of next year's grids.
    EXPECT_EQ(HoverMonth, 0);
    EXPECT_TRUE(noteIndicatorShowsANote());
    EXPECT_TRUE(samePicture(main->imgOpt[0].Picture(), main->imgOptNoFocus[0].Picture()));
    // The day is marked, so Clear Mark is on and Quick Mark is off.
    EXPECT_TRUE(main->mnuOptDateClearMark->Enabled());
    EXPECT_FALSE(main->mnuOptDateQuickMark->Enabled());
    EXPECT_EQ(NextYearClicked, 0) << "the hover keeps its choice of year to itself";

    // An unmarked day of this year's November turns the two items round.
    const Cell nov = cellOf(ThisYearsDateHolders, dateSerial(2009, 11, 25));
    hover(f.picMonth[0], nov.x(), nov.y());
    EXPECT_EQ(main->txtDate->Text(), "25/11/09");
    EXPECT_TRUE(main->mnuOptDateQuickMark->Enabled());
    EXPECT_FALSE(main->mnuOptDateClearMark->Enabled());
    EXPECT_TRUE(noteIndicatorIdle());

    // The background between the pictures puts both option pictures back.
    main->imgOpt[1].setPicture(main->imgOptExists[1].Picture());
    // A move over picMain itself, outside every month picture.
    moveTo(f.picMain->widget(), QPoint(2, 2));
    EXPECT_TRUE(noteIndicatorIdle());
}

} // namespace
