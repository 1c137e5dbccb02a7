/*
 * Tests how the year's date grids are filled: twelve months by seven weekday columns by six rows,
 * each cell holding its day as dd/mm/yy or the empty-cell text. PrepareThisYearsCalendar clears
 * both grids and their marks, then fills this year's grid from SelectedDate.
 * AssignThisYearsDateHolders and AssignNextYearsDateholders each fill one grid alone, using parts
 * that SetDateVariables derives. Each test starts from ProgramFixture, sets SelectedDate or the
 * derived globals directly, calls a fill and reads the shared grids. Failures are checked through
 * the fixture's recorded dialogs and the Error.log it can read.
 */
#include "calendar/DateGrid.h"
#include "calendar/CalendarState.h"
#include "platform/core/Dates.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// An empty cell is exactly the eight-character text EmptyDateCell() gives, so any day text or
// other leftover fails this check.
bool isEmptyCell(const QString& cell) {
    return cell.size() == 8 && cell == EmptyDateCell();
}

// Sets only SelectedDate. SelectedYear and the other parts keep their old values until
// SetDateVariables or PrepareThisYearsCalendar derives them.
void selectDate(int year, int month, int day) {
    SelectedDate = platform::dateSerial(year, month, day);
}

// The day's cell by the placement rule, worked out with Qt's calendar: the column is the weekday, the row
// counts the Saturdays passed since the 1st.
struct Cell {
    int month, column, row;
};
// Qt numbers Monday 1 to Sunday 7, so % 7 puts Sunday in column 0 and Saturday in column 6. The
// row offsets the day by the 1st's column. For example, January 2010 starts on a Friday (column
// 5), so the 31st, a Sunday, lands in column 0 and row (5 + 31 - 1) / 7 = 5.
Cell expectedCell(const QDate& d) {
    const int firstColumn = QDate(d.year(), d.month(), 1).dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
    return {d.month() - 1, d.dayOfWeek() % 7, (firstColumn + d.day() - 1) / 7};
}

class DateGridTest : public ProgramFixture {};

// One cell of one year's grid, with the month 0-based, and the text the cell must hold.
struct CellCase {
    int year;
    int month, column, row;
    const char* text; // nullptr: no day falls there
};

// Gives gtest a readable form of each case in failure output. Month, column and row print run
// together, so {2008, 1, 5, 4} reads "2008 cell 154 29/02/08".
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.year << " cell " << c.month << c.column << c.row << " " << (c.text ? c.text : "empty");
}

class DateGridCellTest : public DateGridTest, public ::testing::WithParamInterface<CellCase> {};

// 15 June is only some date inside the year: the fill covers the whole year, so each case can read
// any month.
TEST_P(DateGridCellTest, CellHoldsItsDayOrNothing) {
    const CellCase c = GetParam();
    selectDate(c.year, 6, 15);
    PrepareThisYearsCalendar();
    const QString& cell = ThisYearsDateHolders[c.month][c.column][c.row];
    if (c.text)
        EXPECT_EQ(cell, QString::fromLatin1(c.text));
    else
        EXPECT_TRUE(isEmptyCell(cell)) << qPrintable(cell);
}

// The case {2010, 0, 1, 5} is empty because the 31st, January 2010's last day, is a Sunday and
// stops at column 0 of row 5.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DateGridCellTest,
    ::testing::Values(
        // Leap day of 2008; 2009 has none, its February ends on a Saturday in row 3.
        CellCase{2008, 1, 5, 4, "29/02/08"}, CellCase{2009, 1, 6, 3, "28/02/09"}, CellCase{2009, 1, 0, 4, nullptr},
        // January 2010 begins on a Friday.
        CellCase{2010, 0, 5, 0, "01/01/10"}, CellCase{2010, 0, 6, 0, "02/01/10"}, CellCase{2010, 0, 0, 1, "03/01/10"},
        CellCase{2010, 0, 0, 5, "31/01/10"}, CellCase{2010, 0, 0, 0, nullptr}, CellCase{2010, 0, 4, 0, nullptr},
        CellCase{2010, 0, 1, 5, nullptr},
        // A 31-day month from a Saturday and a 30-day month from a Saturday reach row 5.
        CellCase{2010, 4, 6, 0, "01/05/10"}, CellCase{2010, 4, 1, 5, "31/05/10"}, CellCase{2012, 8, 0, 5, "30/09/12"},
        // A year past 2030 keeps its own two digits.
        CellCase{2031, 0, 3, 0, "01/01/31"}, CellCase{2031, 11, 3, 4, "31/12/31"}),
    ReadableCaseName());

// 1 February 2009 is a Sunday and the month has 28 days, so rows 0 to 3 hold exactly four full
// weeks. Row 0 reads 01 to 07 from column 0, and rows 4 and 5 receive no day.
TEST_F(DateGridTest, February2009LeavesRowsFourAndFiveEmpty) {
    selectDate(2009, 2, 10);
    PrepareThisYearsCalendar();
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(ThisYearsDateHolders[1][column][0].left(2), QString("%1").arg(column + 1, 2, 10, QChar('0')));
        for (int row = 4; row < 6; ++row)
            EXPECT_TRUE(isEmptyCell(ThisYearsDateHolders[1][column][row])) << column << "," << row;
    }
}

// Every day of the year in exactly its cell, every other cell empty.
class DateGridYearTest : public DateGridTest, public ::testing::WithParamInterface<int> {};

// Builds the whole expected grid apart from the code under test, with Qt's calendar, and compares
// all 504 cells. ASSERT stops at the first mismatch, so one misplaced month cannot flood the
// output. 2008 covers a leap year, and 2100 a century year that is no leap year.
TEST_P(DateGridYearTest, EveryDayOnceAtItsPlace) {
    const int year = GetParam();
    selectDate(year, 3, 5);
    PrepareThisYearsCalendar();

    // Starting from EmptyDateGrid means every cell no day reaches must come out empty too.
    CellGrid<QString> expected = EmptyDateGrid();
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        const Cell c = expectedCell(d);
        expected[c.month][c.column][c.row] = QString("%1/%2/%3")
                                                 .arg(d.day(), 2, 10, QChar('0'))
                                                 .arg(d.month(), 2, 10, QChar('0'))
                                                 .arg(year % 100, 2, 10, QChar('0'));
    }
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                ASSERT_EQ(ThisYearsDateHolders[m][c][r], expected[m][c][r]) << "cell " << m << "," << c << "," << r;
    // The running position is put back once the year is placed.
    EXPECT_EQ(CellColumn, 0);
    EXPECT_EQ(CellRow, 0);
}

INSTANTIATE_TEST_SUITE_P(Years, DateGridYearTest, ::testing::Values(2008, 2009, 2010, 2031, 2100), ReadableCaseName());

// The German locale's date separator is '.', and this is asserted first so the test really runs
// under a separator other than '/'. The grid texts must still use '/'. The previous default is put
// back as soon as both grids are filled.
TEST_F(DateGridTest, DateTextsUseSlashWhateverTheLocaleSeparator) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(platform::dateSeparator(), ".");
    selectDate(2010, 3, 1);
    PrepareThisYearsCalendar();
    AssignNextYearsDateholders();
    QLocale::setDefault(previous);

    // 1 March 2010 is a Monday, so column 1 of row 0. 1 January 2011 is a Saturday, so column 6.
    EXPECT_EQ(ThisYearsDateHolders[2][1][0], "01/03/10");
    EXPECT_EQ(NextYearsDateHolders[0][6][0], "01/01/11");
}

// The date to select, then the parts SetDateVariables must derive from it: day, month and year as
// numbers, and two-digit texts with the year as its last two digits, so 2000 gives "00".
struct DatePartsCase {
    int year, month, day;
    int16_t selectedDay, selectedMonth, selectedYear;
    const char* dayText;
    const char* monthText;
    const char* yearText;
};

void PrintTo(const DatePartsCase& c, std::ostream* os) {
    *os << c.year << "-" << c.month << "-" << c.day;
}

class SetDateVariablesTest : public DateGridTest, public ::testing::WithParamInterface<DatePartsCase> {};

// FirstOfYear must be 1 January of the selected year, whatever day is chosen.
TEST_P(SetDateVariablesTest, DerivesThePartsOfSelectedDate) {
    const DatePartsCase c = GetParam();
    selectDate(c.year, c.month, c.day);
    SetDateVariables();
    EXPECT_EQ(SelectedDay, c.selectedDay);
    EXPECT_EQ(SelectedMonth, c.selectedMonth);
    EXPECT_EQ(SelectedYear, c.selectedYear);
    EXPECT_EQ(FirstOfYear, platform::dateSerial(c.year, 1, 1));
    EXPECT_EQ(DayText, c.dayText);
    EXPECT_EQ(MonthText, c.monthText);
    EXPECT_EQ(YearText, c.yearText);
}

INSTANTIATE_TEST_SUITE_P(Dates, SetDateVariablesTest,
                         ::testing::Values(DatePartsCase{2010, 3, 5, 5, 3, 2010, "05", "03", "10"},
                                           DatePartsCase{2031, 12, 31, 31, 12, 2031, "31", "12", "31"},
                                           DatePartsCase{2000, 10, 9, 9, 10, 2000, "09", "10", "00"}),
                         ReadableCaseName());

// Fills every cell of both grids together with their marks, colours and hover notes.
// ClearDateHolders must empty both date grids (12 × 7 × 6 = 504 cells each, 1008 in all) and clear
// every mark, while the colours and hover notes keep their values.
TEST_F(DateGridTest, ClearDateHoldersKeepsMarkColoursAndHoverNotes) {
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) {
                ThisYearsDateHolders[m][c][r] = "01/01/10";
                NextYearsDateHolders[m][c][r] = "01/01/11";
                ThisYearsMarks[m][c][r] = true;
                NextYearsMarks[m][c][r] = true;
                ThisYearsMarkColors[m][c][r] = 255;
                NextYearsMarkColors[m][c][r] = 16711680;
                ThisYearsHoverNotes[m][c][r] = "this";
                NextYearsHoverNotes[m][c][r] = "next";
            }

    ClearDateHolders();

    int emptyCells = 0;
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) {
                emptyCells += isEmptyCell(ThisYearsDateHolders[m][c][r]) + isEmptyCell(NextYearsDateHolders[m][c][r]);
                EXPECT_FALSE(ThisYearsMarks[m][c][r]);
                EXPECT_FALSE(NextYearsMarks[m][c][r]);
                EXPECT_EQ(ThisYearsMarkColors[m][c][r], 255u);
                EXPECT_EQ(NextYearsMarkColors[m][c][r], 16711680u);
                EXPECT_EQ(ThisYearsHoverNotes[m][c][r], "this");
                EXPECT_EQ(NextYearsHoverNotes[m][c][r], "next");
            }
    EXPECT_EQ(emptyCells, 1008);
}

// The fixture's fresh state already holds empty cells at both corners of both grids. The empty
// text starts with a null character, which is what FindCurrentDateCell tests to skip a cell.
TEST_F(DateGridTest, GridsStartEmpty) {
    EXPECT_TRUE(isEmptyCell(ThisYearsDateHolders[0][0][0]));
    EXPECT_TRUE(isEmptyCell(NextYearsDateHolders[11][6][5]));
    EXPECT_EQ(ThisYearsDateHolders[5][3][2][0], QChar(0));
}

// AssignThisYearsDateHolders writes only the cells the new year's days reach. February 2009 never
// reaches 2008's leap-day cell [1][5][4], so that cell keeps its old text, and the other grid and
// the marks stay untouched. PrepareThisYearsCalendar clears both grids and the marks before it
// fills, and it derives SelectedYear itself.
TEST_F(DateGridTest, FillAloneKeepsCellsNoDayReachesButPrepareClearsThem) {
    selectDate(2008, 2, 29);
    PrepareThisYearsCalendar();
    ASSERT_EQ(ThisYearsDateHolders[1][5][4], "29/02/08");
    NextYearsDateHolders[0][0][0] = "stale!!!";
    ThisYearsMarks[1][5][4] = true;

    selectDate(2009, 2, 1);
    SetDateVariables();
    AssignThisYearsDateHolders();
    EXPECT_EQ(ThisYearsDateHolders[1][5][4], "29/02/08");

    PrepareThisYearsCalendar();
    EXPECT_TRUE(isEmptyCell(ThisYearsDateHolders[1][5][4]));
    EXPECT_TRUE(isEmptyCell(NextYearsDateHolders[0][0][0]));
    EXPECT_FALSE(ThisYearsMarks[1][5][4]);
    EXPECT_EQ(ThisYearsDateHolders[1][0][0], "01/02/09");
    EXPECT_EQ(SelectedYear, 2009);
}

// ThisYear and NextYear are set to unrelated years. This proves the next-year grid is built from
// SelectedYear + 1 (2011), not from those two.
TEST_F(DateGridTest, NextYearFillFollowsSelectedYearNotThisYear) {
    selectDate(2010, 12, 1);
    PrepareThisYearsCalendar();
    ThisYear = 2015;
    NextYear = 2016;

    AssignNextYearsDateholders();

    EXPECT_EQ(NextYearsDateHolders[0][6][0], "01/01/11"); // 1 January 2011 is a Saturday
    // 1 December 2011 is a Thursday (column 4), so the 31st, a Saturday, lands in column 6 and row
    // (4 + 31 - 1) / 7 = 4.
    EXPECT_EQ(NextYearsDateHolders[11][6][4], "31/12/11");
    EXPECT_TRUE(isEmptyCell(NextYearsDateHolders[1][5][4])); // 2011 is no leap year
    // This year's grid is left alone.
    EXPECT_EQ(ThisYearsDateHolders[0][5][0], "01/01/10");
    EXPECT_EQ(CellColumn, 0);
    EXPECT_EQ(CellRow, 0);
}

// The answer is queued before the call so that the box the fill raises gets answered. Exactly one
// box is expected, titled Program Error, naming the routine and error number with CR LF line ends.
// The same message must reach Error.log, and no cell is written.
TEST_F(DateGridTest, ThisYearsFillReportsAFailureAndStops) {
    // A first of year before the calendar's first day: its year cannot even be taken (Overflow).
    FirstOfYear = platform::dateSerial(100, 1, 1) - 1;
    dialogs().answer(platform::MsgResult::OK);

    AssignThisYearsDateHolders();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs().asked()[0].text.contains("An error occurred in AssignThisYearsDateHolders."));
    EXPECT_TRUE(dialogs().asked()[0].text.contains("Error Number: 6\r\n"));
    EXPECT_TRUE(readFile("Error.log").contains("An error occurred in AssignThisYearsDateHolders."));
    for (const auto& month : ThisYearsDateHolders)
        for (const auto& column : month)
            for (const auto& cell : column)
                EXPECT_TRUE(isEmptyCell(cell));
}

TEST_F(DateGridTest, NextYearsFillLogsItsNameOnOwnLineWithoutABox) {
    // The file must not exist beforehand, because the comparison below is against its whole
    // content.
    ASSERT_FALSE(exists("Error.log"));
    SelectedYear = 9999; // the following year is past the calendar's end

    // A failure in next year's fill is only logged: no box appears, and each call appends the
    // routine's name on its own CR LF line, so two calls give two lines.
    AssignNextYearsDateholders();
    AssignNextYearsDateholders();

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(readFile("Error.log"), QByteArray("AssignNextYearsDateholders\r\nAssignNextYearsDateholders\r\n"));
}

struct KeyCase {
    int month, column, row;
    const char* key;
};

// CellKey joins month, column and row, each padded to two digits: month 11, column 6, row 5 give
// "110605".
TEST(CellKeyTest, TwoDigitsForMonthColumnAndRow) {
    for (const KeyCase& c : {KeyCase{0, 0, 0, "000000"}, KeyCase{1, 5, 4, "010504"}, KeyCase{11, 6, 5, "110605"},
                             KeyCase{10, 3, 2, "100302"}})
        EXPECT_EQ(CellKey(c.month, c.column, c.row), c.key);
}

} // namespace
