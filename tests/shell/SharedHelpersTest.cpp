/*
 * Tests the shell's shared helpers: the save questions asked before leaving, the search for the
 * selected day's cell in the year grid, the date selector's texts, centring a window and keeping
 * one on top. Each test sets the program's global state, queues answers in the fixture's scripted
 * dialogs when questions are expected, calls one helper and then checks the globals and the boxes
 * that were shown. Value-parameterised suites feed case tables; the PrintTo overloads print a
 * case's values in failure messages, and ReadableCaseName builds each case's name. TearDown
 * restores the C locale after the German selector case.
 */
#include "base/ShellState.h"
#include "base/WindowPlacement.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

#include <QLocale>
#include <optional>
#include <vector>

using namespace platform;

namespace {

// The exact question texts and titles, compared against every Yes/No/Cancel box the helper shows.
const QString IconsQuestion = QStringLiteral("Monthly Icons have been changed. Do you want to save those changes?");
const QString NotesQuestion = QStringLiteral("The Notes have been changed. Do you want to save those changes?");
const QString IconsTitle = QStringLiteral("Month Has Changed");
const QString NotesTitle = QStringLiteral("Notes Have Changed");

} // namespace

class SharedHelpersTest : public ProgramFixture {
protected:
    void TearDown() override {
        // The locale is restored before the fixture's own teardown, because a German case changes
        // the process-wide default.
        QLocale::setDefault(QLocale::c());
        ProgramFixture::TearDown();
    }
};

// ---------------------------------------------------------------------------------------------------------
// AskToSaveChanges

struct AskCase {
    const char* name;
    bool iconsChanged, templateMode, notesOpen, notesChanged;
    // Queued before the call; the test later requires that every one is consumed.
    std::vector<MsgResult> answers; // in the order the questions come
    std::vector<QString> titles;    // the questions asked, by title
    // Each optional below is checked only when set.
    std::optional<bool> iconsAfter; // unset where the month-icon savers decide
    std::optional<bool> templateAfter;
    std::optional<bool> notesChangedAfter; // unset where the notes savers decide
    bool cancel;
};

void PrintTo(const AskCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedHelpersAskTest : public SharedHelpersTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(SharedHelpersAskTest, AsksAboutIconsThenNotes) {
    const AskCase& c = GetParam();
    IconsChanged = c.iconsChanged;
    TemplateMode = c.templateMode;
    // A Yes saves the shown month's icons.
    ThisYear = 2010;
    MonthIconsFile = "Mar_Icons.dat";
    NotesFormOpen = c.notesOpen;
    NotesChanged = c.notesChanged;
    // The questions take these answers in turn; pending() being 0 afterwards shows that no more
    // and no fewer questions were asked than answered.
    for (MsgResult r : c.answers)
        dialogs().answer(r);
    // A note saved on Yes confirms with a box of its own; only the questions count here.
    dialogs().setAutoAcknowledge(true);

    AskToSaveChanges();

    std::vector<ScriptedDialogService::Asked> asked;
    for (const auto& a : dialogs().asked())
        if (a.buttons != MsgButtons::OK) asked.push_back(a);
    ASSERT_EQ(asked.size(), c.titles.size()) << qPrintable(dialogs().texts().join("\n"));
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].title, c.titles[i]);
        // The expected text follows from the title: the icons title goes with the icons question,
        // and any other title with the notes question.
        EXPECT_EQ(asked[i].text, c.titles[i] == IconsTitle ? IconsQuestion : NotesQuestion);
        EXPECT_EQ(asked[i].buttons, MsgButtons::YesNoCancel);
    }
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(CancelPressed, c.cancel);
    if (c.iconsAfter) {
        EXPECT_EQ(IconsChanged, *c.iconsAfter);
    }
    if (c.templateAfter) {
        EXPECT_EQ(TemplateMode, *c.templateAfter);
    }
    if (c.notesChangedAfter) {
        EXPECT_EQ(NotesChanged, *c.notesChangedAfter);
    }
    // Nothing here opens or closes the notes window's flag.
    EXPECT_EQ(NotesFormOpen, c.notesOpen);
}

using R = MsgResult;
// Read across: "icons cancel skips the notes" asks only about the icons and leaves every flag set
// with CancelPressed true; "notes changed but closed" asks nothing, since the notes window is
// shut, and leaves NotesChanged true.
INSTANTIATE_TEST_SUITE_P(
    SharedHelpersAnswers, SharedHelpersAskTest,
    ::testing::Values(
        AskCase{"nothing changed", false, false, false, false, {}, {}, false, false, false, false},
        AskCase{"template alone is no change", false, true, true, false, {}, {}, false, true, false, false},
        AskCase{"icons yes", true, false, false, false, {R::Yes}, {IconsTitle}, false, false, false, false},
        AskCase{"icons no ends template editing",
                true,
                true,
                false,
                false,
                {R::No},
                {IconsTitle},
                false,
                false,
                false,
                false},
        AskCase{
            "icons cancel skips the notes", true, true, true, true, {R::Cancel}, {IconsTitle}, true, true, true, true},
        AskCase{"icons no, notes no",
                true,
                true,
                true,
                true,
                {R::No, R::No},
                {IconsTitle, NotesTitle},
                false,
                false,
                false,
                false},
        AskCase{"icons yes, notes cancel",
                true,
                false,
                true,
                true,
                {R::Yes, R::Cancel},
                {IconsTitle, NotesTitle},
                false,
                false,
                true,
                true},
        AskCase{"icons no, notes yes",
                true,
                false,
                true,
                true,
                {R::No, R::Yes},
                {IconsTitle, NotesTitle},
                false,
                false,
                std::nullopt,
                false},
        AskCase{"notes no", false, false, true, true, {R::No}, {NotesTitle}, false, false, false, false},
        AskCase{"notes cancel", false, false, true, true, {R::Cancel}, {NotesTitle}, false, false, true, true},
        AskCase{"notes yes", false, false, true, true, {R::Yes}, {NotesTitle}, false, false, std::nullopt, false},
        AskCase{"notes open but unchanged", false, false, true, false, {}, {}, false, false, false, false},
        AskCase{"notes changed but closed", false, false, false, true, {}, {}, false, false, true, false}),
    ReadableCaseName());

// The callers clear the flag; a question answered without Cancel must not clear one left set.
TEST_F(SharedHelpersTest, AskToSaveChangesOnlyEverSetsCancelPressed) {
    IconsChanged = true;
    dialogs().answer(MsgResult::Cancel);
    // Cancel keeps IconsChanged set, so the second call asks again.
    AskToSaveChanges();
    ASSERT_TRUE(CancelPressed);
    // Cleared by hand, as the callers do, so that the No below can show it is not set again.
    CancelPressed = false;
    // Asked again, the icons are still unsaved.
    dialogs().answer(MsgResult::No);
    AskToSaveChanges();
    EXPECT_FALSE(CancelPressed);
    EXPECT_FALSE(IconsChanged);
    // One question per call: Cancel first, then No.
    ASSERT_EQ(dialogs().asked().size(), 2u);
}

// ---------------------------------------------------------------------------------------------------------
// FindCurrentDateCell

namespace {

// The grid is emptied and then refilled for the selected date's year, so no cells from an earlier
// grid remain.
void buildGridOf(Date d) {
    SelectedDate = d;
    SetDateVariables();
    ClearDateHolders();
    AssignThisYearsDateHolders();
}

struct Cell {
    int month, column, row;
};

// Column and row are stored as float in the program's state, hence the casts here and in the
// checks below.
void setCurrentCell(Cell c) {
    CurrentCellMonth = int16_t(c.month);
    CurrentCellColumn = float(c.column);
    CurrentCellRow = float(c.row);
}

// Wrapped in do/while (0) so the three checks act as one statement after an if without braces.
#define EXPECT_CURRENT_CELL(m, c, r)                                                                                   \
    do {                                                                                                               \
        EXPECT_EQ(CurrentCellMonth, m);                                                                                \
        EXPECT_EQ(CurrentCellColumn, float(c));                                                                        \
        EXPECT_EQ(CurrentCellRow, float(r));                                                                           \
    } while (0)

} // namespace

struct GridCase {
    int y, m, d;
    Cell cell;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.d << "/" << c.m << "/" << c.y;
}

class SharedHelpersFindCellTest : public SharedHelpersTest, public ::testing::WithParamInterface<GridCase> {};

// The start-up finds the cell of today in the grid of the current year.
TEST_P(SharedHelpersFindCellTest, StartUpFindsTodaysCell) {
    const GridCase c = GetParam();
    setNow(dateSerial(c.y, c.m, c.d) + timeSerial(9, 30, 0));
    frmMain();
    EXPECT_CURRENT_CELL(c.cell.month, c.cell.column, c.cell.row);
    // The day's text is padded to two digits, so the 4th reads "04".
    EXPECT_EQ(SelectedDayText, QString::number(c.d).rightJustified(2, '0'));
}

// The same, called on a grid built for the day, from a current cell elsewhere.
TEST_P(SharedHelpersFindCellTest, FindsTheCellOfTheSelectedDate) {
    const GridCase c = GetParam();
    buildGridOf(dateSerial(c.y, c.m, c.d));
    // Starting from a cell no case expects, so a search that found nothing would fail the check.
    setCurrentCell({9, 6, 5});
    FindCurrentDateCell();
    EXPECT_CURRENT_CELL(c.cell.month, c.cell.column, c.cell.row);
}

// Months count from 0 and columns from Sunday at 0: 1 January 2010, a Friday, is column 5 of row
// 0; 15 March 2010, a Monday in March's third week row, is {2, 1, 2}; 31 December 2029, a Monday,
// is row 5 because 1 December fell on a Saturday.
INSTANTIATE_TEST_SUITE_P(SharedHelpersDays, SharedHelpersFindCellTest,
                         ::testing::Values(GridCase{2010, 3, 15, {2, 1, 2}}, GridCase{2010, 1, 1, {0, 5, 0}},
                                           GridCase{2031, 7, 4, {6, 5, 0}}, GridCase{2029, 12, 31, {11, 1, 5}},
                                           GridCase{2030, 1, 1, {0, 2, 0}}),
                         ReadableCaseName());

struct DuplicateCase {
    std::optional<Cell> duplicate; // a further cell holding the text of 15 March 2010
    Cell found;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) {
    if (c.duplicate)
        *os << c.duplicate->month << "," << c.duplicate->column << "," << c.duplicate->row;
    else
        *os << "none";
}

class SharedHelpersFirstCellTest : public SharedHelpersTest, public ::testing::WithParamInterface<DuplicateCase> {};

// The walk goes month, then column, then row, and stops at the first equal cell.
TEST_P(SharedHelpersFirstCellTest, TheFirstEqualCellInWalkOrderWins) {
    const DuplicateCase c = GetParam();
    buildGridOf(dateSerial(2010, 3, 15));
    // Cells hold "dd/mm/yy" text, so 15 March 2010 is stored as "15/03/10".
    ASSERT_EQ(ThisYearsDateHolders[2][1][2], "15/03/10");
    if (c.duplicate) {
        QString& cell =
            ThisYearsDateHolders[size_t(c.duplicate->month)][size_t(c.duplicate->column)][size_t(c.duplicate->row)];
        // Cells where no day falls begin with a NUL character; the check keeps the duplicate from
        // overwriting a real day.
        ASSERT_EQ(cell[0], QChar(0)) << "the duplicate goes into a cell where no day falls";
        cell = "15/03/10";
    }
    setCurrentCell({9, 6, 5});
    FindCurrentDateCell();
    EXPECT_CURRENT_CELL(c.found.month, c.found.column, c.found.row);
}

INSTANTIATE_TEST_SUITE_P(SharedHelpersDuplicates, SharedHelpersFirstCellTest,
                         ::testing::Values(DuplicateCase{std::nullopt, {2, 1, 2}},
                                           DuplicateCase{Cell{2, 0, 5}, {2, 0, 5}},
                                           DuplicateCase{Cell{0, 1, 5}, {0, 1, 5}},
                                           DuplicateCase{Cell{11, 6, 5}, {2, 1, 2}}),
                         ReadableCaseName());

struct OutsideCase {
    int gridYear;
    int y, m, d; // the selected date, outside the grid's year
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.d << "/" << c.m << "/" << c.y << " in a grid of " << c.gridYear;
}

class SharedHelpersOutsideTest : public SharedHelpersTest, public ::testing::WithParamInterface<OutsideCase> {};

// A day of another year, even one whose "dd/mm/yy" text the grid holds, leaves the current cell.
TEST_P(SharedHelpersOutsideTest, ADateOutsideTheGridLeavesTheCurrentCell) {
    const OutsideCase c = GetParam();
    buildGridOf(dateSerial(c.gridYear, 6, 1));
    SelectedDate = dateSerial(c.y, c.m, c.d);
    setCurrentCell({4, 3, 2});
    FindCurrentDateCell();
    EXPECT_CURRENT_CELL(4, 3, 2);
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(SharedHelpersDates, SharedHelpersOutsideTest,
                         ::testing::Values(OutsideCase{2010, 2011, 3, 15}, OutsideCase{2010, 2009, 12, 31},
                                           OutsideCase{2010, 1910, 3, 15}, OutsideCase{2031, 1931, 7, 4},
                                           OutsideCase{2031, 2131, 7, 4}, OutsideCase{2099, 1999, 1, 1}),
                         ReadableCaseName());

// A 2031 grid holds 2031's days: its cells are never read as 1931.
TEST_F(SharedHelpersTest, AGridOf2031FindsItsOwnDays) {
    // The grid is built from 1 January and the selected date moved to 31 December afterwards, so
    // the grid's year, not the date it was built from, decides which cells match.
    buildGridOf(dateSerial(2031, 1, 1));
    setCurrentCell({9, 6, 5});
    SelectedDate = dateSerial(2031, 12, 31); // a Wednesday in the fifth week row
    FindCurrentDateCell();
    EXPECT_CURRENT_CELL(11, 3, 4);
}

// ---------------------------------------------------------------------------------------------------------
// ShowDateInCombos

struct CombosCase {
    int y, m, d;
    bool german;
    const char* month;
    const char* day;
    const char* year;
};

void PrintTo(const CombosCase& c, std::ostream* os) {
    *os << c.d << "/" << c.m << "/" << c.y << (c.german ? " German" : "");
}

class SharedHelpersCombosTest : public SharedHelpersTest, public ::testing::WithParamInterface<CombosCase> {};

TEST_P(SharedHelpersCombosTest, WritesTheSelectedDateIntoTheSelector) {
    const CombosCase c = GetParam();
    FrmMain& main = frmMain();
    // The list sizes are recorded first, to show that the call writes texts without adding
    // entries.
    const int months = main.cmbMonth->ListCount();
    const int days = main.cmbDay->ListCount();
    const int years = main.cmbYear->ListCount();
    // The locale changes only after the main window has filled its lists; "März" shows that the
    // month name is taken from the default locale at the time of the call.
    if (c.german) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SelectedDate = dateSerial(c.y, c.m, c.d);

    ShowDateInCombos();

    // The month is read as UTF-8 because German names can hold non-ASCII letters.
    EXPECT_EQ(main.cmbMonth->Text(), QString::fromUtf8(c.month));
    EXPECT_EQ(main.cmbDay->Text(), QString::fromLatin1(c.day));
    EXPECT_EQ(main.cmbYear->Text(), QString::fromLatin1(c.year));
    // The texts are written, not added to the lists.
    EXPECT_EQ(main.cmbMonth->ListCount(), months);
    EXPECT_EQ(main.cmbDay->ListCount(), days);
    EXPECT_EQ(main.cmbYear->ListCount(), years);
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(SharedHelpersSelectedDates, SharedHelpersCombosTest,
                         ::testing::Values(CombosCase{2010, 3, 5, false, "March", "05", "2010"},
                                           CombosCase{2008, 1, 1, false, "January", "01", "2008"},
                                           CombosCase{2045, 12, 25, false, "December", "25", "2045"},
                                           CombosCase{2010, 3, 5, true, "März", "05", "2010"}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// CenterForm

TEST_F(SharedHelpersTest, CenterFormCentresANormalWindowOnTheScreen) {
    setScreenSizeOverride(1000, 700); // small enough that the main window opens at its own size
    FrmMain& main = frmMain();
    ASSERT_EQ(main.windowState(), WindowState::Normal);
    main.Move(300, 450, 6000, 4500);

    CenterForm(main);

    // Centred by the frame the screen shows, the window system's, here none.
    const QSize outer = main.window()->frameGeometry().size();
    EXPECT_EQ(outer, main.window()->size());
    // Each check allows one pixel's worth of twips, for the rounding between twips and pixels.
    EXPECT_NEAR(main.Left(), (screenWidthTwips() - outer.width() * twipsPerPixelX()) / 2, twipsPerPixelX());
    EXPECT_NEAR(main.Top(), (screenHeightTwips() - outer.height() * twipsPerPixelY()) / 2, twipsPerPixelY());
    EXPECT_NEAR(main.Width(), 6000, twipsPerPixelX());
    EXPECT_NEAR(main.Height(), 4500, twipsPerPixelY());
}

TEST_F(SharedHelpersTest, CenterFormLeavesAMinimisedWindowWhereItIs) {
    setScreenSizeOverride(1000, 700);
    FrmMain& main = frmMain();
    main.Move(300, 450, 6000, 4500);
    // A minimised window must keep its left and top unchanged.
    main.setWindowState(WindowState::Minimized);
    ASSERT_EQ(main.windowState(), WindowState::Minimized);
    const double left = main.Left();
    const double top = main.Top();

    CenterForm(main);

    EXPECT_EQ(main.Left(), left);
    EXPECT_EQ(main.Top(), top);
}

// ---------------------------------------------------------------------------------------------------------
// MakeMeTopmost

TEST_F(SharedHelpersTest, MakeMeTopmostKeepsTheWindowInPlaceAboveTheOthers) {
    setScreenSizeOverride(1000, 700);
    FrmMain& main = frmMain();
    main.Move(600, 900, 6000, 4500);
    const double left = main.Left(), top = main.Top(), width = main.Width(), height = main.Height();

    // False hides the window and leaves the stay-on-top flag clear.
    MakeMeTopmost(main, false);
    EXPECT_FALSE(main.Visible());
    EXPECT_FALSE(main.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The further numbers some callers pass change nothing.
    MakeMeTopmost(main, true, 15, 30, 45, 60);
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(main.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_NEAR(main.Left(), left, twipsPerPixelX());
    EXPECT_NEAR(main.Top(), top, twipsPerPixelY());
    EXPECT_NEAR(main.Width(), width, twipsPerPixelX());
    EXPECT_NEAR(main.Height(), height, twipsPerPixelY());
    EXPECT_TRUE(dialogs().asked().empty());
}
