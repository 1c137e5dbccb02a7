/*
 * Tests the date marks files and how their marks are painted. Marks live in three grids per year
 * (flags, colours, hover notes) indexed [month][column][row], with the month counted from 0.
 * Saving writes the marked cells as lines. Reading refills the grids and MarkLines, the line text
 * before any note, and a bad line is dropped with a single error report. Further tests cover the
 * year, month and six-month views, hidden categories, and years whose file is missing.
 */
#include "markings/DateMarks.h"
#include "markings/MarkingsFixture.h"
#include "reminders/RemindersState.h"

#include <set>

using platform::Color;
using platform::dateSerial;
namespace colors = platform::colors;

namespace {

class DateMarksTest : public MarkingsFixture {
protected:
    // Sets one cell in all three grids at once; the note defaults to empty.
    void mark(CellGrid<bool>& marks, CellGrid<uint32_t>& colours, CellGrid<QString>& notes, const Cell& c, Color colour,
              const QString& note = QString()) {
        marks[size_t(c.month)][size_t(c.column)][size_t(c.row)] = true;
        colours[size_t(c.month)][size_t(c.column)][size_t(c.row)] = colour;
        notes[size_t(c.month)][size_t(c.column)][size_t(c.row)] = note;
    }
    // Finds the 2010 cell of a date through this year's date holders.
    Cell thisYears(int m, int d) { return cellOf(ThisYearsDateHolders, 2010, m, d); }
};

TEST_F(DateMarksTest, TheFileHoldsTheMarkedCellsInGridOrderWithoutAFinalLineEnd) {
    // January's Sundays come before January's Mondays, and every month before the next.
    const Cell feb = thisYears(2, 1), janMon = thisYears(1, 4), janSun = thisYears(1, 31);
    mark(ThisYearsMarks, ThisYearsMarkColors, ThisYearsHoverNotes, feb, Red, "Dentist - 10:30");
    mark(ThisYearsMarks, ThisYearsMarkColors, ThisYearsHoverNotes, janMon, 0);
    mark(ThisYearsMarks, ThisYearsMarkColors, ThisYearsHoverNotes, janSun, Navy, "two\r\nlines");
    SaveThisYearsMarks();
    // The note's "\r\n" is written as a space, and the last line has no line end.
    const QByteArray expected = (markLine(janSun, Navy) + "-two lines\r\n" + markLine(janMon, 0) + "\r\n" +
                                 markLine(feb, Red) + "-Dentist - 10:30")
                                    .toLatin1();
    EXPECT_EQ(marksFile(2010), expected);

    // Read back: notes with "-" and ":" whole, the lines cut before their notes.
    ThisYearsHoverNotes = {};
    ThisYearsMarks = {};
    ReadAndDisplayThisYearsMarks();
    EXPECT_EQ(MarkLines.size(), 3u);
    EXPECT_EQ(MarkLines[2], markLine(feb, Red));
    EXPECT_EQ(ThisYearsHoverNotes[1][size_t(feb.column)][size_t(feb.row)], "Dentist - 10:30");
    EXPECT_TRUE(ThisYearsMarks[0][size_t(janMon.column)][size_t(janMon.row)]);
    // Saving what was read gives the same bytes, so the file survives a round trip.
    SaveThisYearsMarks();
    EXPECT_EQ(marksFile(2010), expected);
}

TEST_F(DateMarksTest, AYearWithoutMarksHasNoFileButTheFollowingYearKeepsAnEmptyOneAndABackup) {
    // Both files start with a mark, and the 2011 backup with other text, so the checks below show
    // what the saves replaced.
    writeFile("2010Marks.dat", "00:05:00:255");
    writeFile("2011Marks.dat", "00:06:00:255");
    writeFile("2011Marks.bak", "old");
    ThisYearsMarks = {};
    NextYearsMarks = {};
    SaveThisYearsMarks();
    SaveNextYearsMarks();
    EXPECT_FALSE(exists("2010Marks.dat"));
    EXPECT_TRUE(exists("2011Marks.dat"));
    // Saved empty, with the backup holding the file's earlier content.
    EXPECT_EQ(marksFile(2011), QByteArray());
    EXPECT_EQ(readFile("2011Marks.bak"), "00:06:00:255");
}

TEST_F(DateMarksTest, ALineWithoutANoteEmptiesTheNoteLeftFromAnotherYear) {
    const Cell c = thisYears(3, 2);
    // A note already in the grid, which reading a line without a note must clear.
    ThisYearsHoverNotes[2][size_t(c.column)][size_t(c.row)] = "From 2009";
    writeFile("2010Marks.dat", markLine(c, Red).toLatin1());
    ReadAndDisplayThisYearsMarks();
    EXPECT_TRUE(ThisYearsHoverNotes[2][size_t(c.column)][size_t(c.row)].isEmpty());
}

struct MalformedCase {
    const char* name;
    const char* line;
};
class MalformedMarkLineTest : public DateMarksTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedMarkLineTest, CostsOnlyItselfWithOneReport) {
    const Cell first = thisYears(3, 2), after = thisYears(3, 3);
    // The same bad line appears twice yet causes one report, and the good lines on both sides of
    // it still count.
    writeFile("2010Marks.dat", (markLine(first, Red) + "\r\n" + GetParam().line + "\r\n" + GetParam().line + "\r\n" +
                                markLine(after, Navy))
                                   .toLatin1());
    ThisYearsMarks = {};
    dialogs().setAutoAcknowledge(true);
    ReadAndDisplayThisYearsMarks();
    EXPECT_EQ(errorReportsOf("ReadAndDisplayThisYearsMarks"), 1);
    EXPECT_TRUE(ThisYearsMarks[2][size_t(first.column)][size_t(first.row)]);
    EXPECT_TRUE(ThisYearsMarks[2][size_t(after.column)][size_t(after.row)]);
    EXPECT_EQ(ThisYearsMarkColors[2][size_t(after.column)][size_t(after.row)], Navy);
    ASSERT_EQ(MarkLines.size(), 2u);
    EXPECT_EQ(MarkLines[0], markLine(first, Red));
    EXPECT_EQ(MarkLines[1], markLine(after, Navy));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedMarkLineTest,
    ::testing::Values(MalformedCase{"month_12", "12:00:00:255"}, MalformedCase{"column_7", "00:07:00:255"},
                      MalformedCase{"row_6", "00:00:06:255"}, MalformedCase{"colour_text", "00:00:01:red"},
                      MalformedCase{"short", "00:00"}, MalformedCase{"colour_negative", "00:00:01:&HFFFFFFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateMarksTest, TheNextQuickMarkKeepsTheMarksAfterABadLineAndDropsOnlyIt) {
    // The middle line's month is out of range.
    writeFile("2010Marks.dat", "11:03:01:255\r\n99:00:00:255\r\n11:04:02:128");
    dialogs().setAutoAcknowledge(true);
    SelectedDate = dateSerial(2010, 3, 15);
    Show1YearCalendar();
    EXPECT_EQ(errorReportsOf("ReadAndDisplayThisYearsMarks"), 1);
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[11], Cell{11, 4, 2}, DarkRed)) << "16 December, after the bad line";

    const Cell c = pressYearDay(3, 20);
    frmMain().mnuOptDateQuickMark_Click();
    // The quick mark rewrites the file from the grids: the March mark comes first, the bad line is
    // gone, and reading the file again reports nothing new.
    EXPECT_EQ(marksFile(2010), (markLine(c, Magenta) + "\r\n11:03:01:255\r\n11:04:02:128").toLatin1());
    EXPECT_EQ(errorReportsOf("ReadAndDisplayThisYearsMarks"), 1) << "the file reads whole again";
}

TEST_F(DateMarksTest, AColourTooLargeToWriteBackIsABadLineThatTheNextQuickMarkDrops) {
    // Read as a negative colour, which the file could only hold as a number too large to read again.
    writeFile("2010Marks.dat", "11:03:01:&HFFFFFFFF\r\n11:04:02:128");
    dialogs().setAutoAcknowledge(true);
    SelectedDate = dateSerial(2010, 3, 15);
    Show1YearCalendar();
    const QStringList reports = dialogs().texts().filter("An error occurred in ReadAndDisplayThisYearsMarks.");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("Error Number: 6\r\n")) << qPrintable(reports[0]);
    // The bad line's cell stays unmarked while the next line is still painted.
    EXPECT_FALSE(ThisYearsMarks[11][3][1]);
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[11], Cell{11, 4, 2}, DarkRed));

    const Cell c = pressYearDay(3, 20);
    frmMain().mnuOptDateQuickMark_Click();
    EXPECT_EQ(marksFile(2010), (markLine(c, Magenta) + "\r\n11:04:02:128").toLatin1());
    EXPECT_EQ(errorReportsOf("ReadAndDisplayThisYearsMarks"), 1) << "the file reads whole again";
}

TEST_F(DateMarksTest, TheMonthsMessagesListTheGoodMarksWithoutAReportOfTheirOwn) {
    // A column outside the grid in the month shown.
    writeFile("2010Marks.dat", "11:03:01:255\r\n11:09:00:255\r\n11:04:02:128");
    dialogs().setAutoAcknowledge(true);
    SelectedDate = dateSerial(2010, 12, 1);
    Show1MonthCalendar();
    EXPECT_EQ(errorReportsOf("ReadAndDisplayThisYearsMarks"), 1);
    EXPECT_EQ(errorReportsOf("DisplayTTTLabels"), 0) << qPrintable(dialogs().texts().join("|"));
    // The messages come only from the good lines, and they raise no report of their own.
    EXPECT_EQ(monthMessages(), (QStringList{"08: Holiday", "16: Account Payable"}));
}

TEST_F(DateMarksTest, AHiddenMarkPaintsAsAnUnmarkedDayOrShowsTheHolidayUnderIt) {
    const Cell plain = thisYears(3, 2), holiday = thisYears(3, 17);
    writeFile("Holidays/2010Holidays.dat", "17/03/10:St Patrick\r\n");
    writeFile("2010Marks.dat", (markLine(plain, Navy) + "\r\n" + markLine(holiday, Navy)).toLatin1());
    SelectedDate = dateSerial(2010, 3, 1);
    Show1YearCalendar();
    platform::PictureBox& march = frmYear().picMonth[2];
    EXPECT_TRUE(hasDayBox(march, plain, Navy));

    // The grids keep the hidden mark, and saving still writes it.
    frmMain().mnuEditMark[9].click(); // hide "Meeting"
    EXPECT_TRUE(hasDayBox(march, plain, colors::White));
    EXPECT_TRUE(hasDayBox(march, holiday, Red)) << "the holiday under a hidden mark";
    EXPECT_TRUE(ThisYearsMarks[2][size_t(plain.column)][size_t(plain.row)]);
    EXPECT_EQ(ThisYearsMarkColors[2][size_t(plain.column)][size_t(plain.row)], Navy) << "the grids keep the colour";

    // Hiding the holidays as well leaves the day unmarked white.
    frmMain().mnuEditMark[8].click(); // and the holidays
    EXPECT_TRUE(hasDayBox(march, holiday, colors::White));
    SaveThisYearsMarks();
    EXPECT_TRUE(marksFile(2010).contains(markLine(plain, Navy).toLatin1()));
}

TEST_F(DateMarksTest, TheMonthViewPaintsOnlyItsMonthsMarksAsColouredNumbers) {
    const Cell march2 = thisYears(3, 2), april6 = thisYears(4, 6);
    writeFile("2010Marks.dat", (markLine(march2, Navy) + "\r\n" + markLine(april6, Navy)).toLatin1());
    SelectedDate = dateSerial(2010, 3, 1);
    Show1MonthCalendar();
    platform::PictureBox& pic = *frmMonth().picMonth;
    // Samples a grid of points inside the cell, shifted down by most of a row, and collects the
    // colours found there.
    auto coloursIn = [&](const Cell& c) {
        std::set<Color> found;
        for (double x = c.column + 0.1; x < c.column + 0.9; x += 0.02)
            for (double y = c.row + 0.9; y < c.row + 1.7; y += 0.02)
                found.insert(Color(pic.point(x, y)));
        return found;
    };
    EXPECT_TRUE(coloursIn(march2).count(Navy));
    // April's mark would stand on 9 March's cell.
    EXPECT_FALSE(coloursIn(april6).count(Navy));
}

TEST_F(DateMarksTest, SixMonthsAcrossNewYearPaintEachYearsMarksOnItsOwnMonths) {
    const Cell dec = thisYears(12, 1);
    writeFile("2010Marks.dat", markLine(dec, Navy).toLatin1());
    SelectedDate = dateSerial(2010, 10, 1);
    // This first paint fills next year's date holders, which the cellOf calls below need; the
    // second paint then reads the files written after it.
    Show6MonthCalendar();
    const Cell jan = cellOf(NextYearsDateHolders, 2011, 1, 5);
    writeFile("2011Marks.dat", markLine(jan, DarkRed).toLatin1());
    writeFile("Holidays/2011Holidays.dat", "06/01/11:Epiphany\r\n");
    Show6MonthCalendar();
    Frm6Months& f = frm6Months();
    EXPECT_TRUE(hasDayBox(f.picMonth[2], dec, Navy));
    EXPECT_TRUE(hasDayBox(f.picMonth[3], jan, DarkRed));
    EXPECT_TRUE(hasDayBox(f.picMonth[3], cellOf(NextYearsDateHolders, 2011, 1, 6), Red));
    // December's cell position in next year's January picture does not carry this year's Navy
    // mark.
    EXPECT_FALSE(hasDayBox(f.picMonth[3], Cell{0, dec.column, dec.row}, Navy));
    EXPECT_EQ(NextYearsMarkLines.size(), 1u);
}

// What a person sees of a year's marks in March: the month's messages, and the task list of a day pressed.
struct MarksSeen {
    QStringList messages;
    QStringList tasks;
};

// A year without a marks file lists none of the marks read last, whether it follows a year with one or its own
// file was removed since.
TEST_F(DateMarksTest, AYearWithoutAFileListsNoneOfTheMarksReadBefore) {
    const QByteArray marked = (markLine(thisYears(3, 17), Navy) + "-Dentist").toLatin1();
    dialogs().setAutoAcknowledge(true);
    // Each case names a year with no file, and whether 2010's file is removed before that year is
    // shown.
    for (const YearWithoutFile& c : YearsWithoutFile) {
        SCOPED_TRACE(c.what);
        writeFile("2010Marks.dat", marked);
        // Collects the month view's messages, then the task list shown after pressing 17 March in
        // the year view.
        const auto seen = [](int year) {
            MarksSeen s;
            SelectedDate = dateSerial(year, 3, 1);
            Show1MonthCalendar();
            s.messages = monthMessages();
            Show1YearCalendar();
            pressYearDay(3, 17);
            s.tasks = taskItems();
            return s;
        };

        const MarksSeen before = seen(2010);
        EXPECT_EQ(MarkLines.size(), 1u);
        EXPECT_EQ(before.messages, QStringList{"17: Meeting: Dentist"});
        EXPECT_EQ(before.tasks, QStringList{"17/03/10: Dentist"});

        // When the file is not removed, c.year is expected to be a year other than 2010 with no
        // file of its own.
        if (c.removeFile) removeFile("2010Marks.dat");
        const MarksSeen after = seen(c.year);
        EXPECT_TRUE(MarkLines.empty());
        EXPECT_EQ(after.messages, QStringList{});
        EXPECT_EQ(after.tasks, QStringList{});
        EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
    }
}

// The six-month view across New Year lists none of the following year's marks once that year's file is gone.
TEST_F(DateMarksTest, TheFollowingYearWithoutItsFileListsNoneOfItsMarksReadBefore) {
    SelectedDate = dateSerial(2010, 10, 1);
    Show6MonthCalendar();
    const Cell jan7 = cellOf(NextYearsDateHolders, 2011, 1, 7);
    writeFile("2011Marks.dat", (markLine(jan7, Navy) + "-Next January").toLatin1());
    // The press selects its day, so each paint starts again from October.
    const auto tasksOfJanuary7 = [&] {
        SelectedDate = dateSerial(2010, 10, 1);
        Show6MonthCalendar();
        // Presses the middle of 7 January's cell, one and a quarter rows down to get past the
        // picture's header row.
        picture_mouse::pressAt(frm6Months().picMonth[3], jan7.column + 0.5, jan7.row + 1.25);
        return taskItems();
    };
    EXPECT_EQ(tasksOfJanuary7(), QStringList{"07/01/11: Next January"});
    EXPECT_EQ(NextYearsMarkLines.size(), 1u);

    // With the file gone, the next paint must drop the lines it read before, and show no box.
    removeFile("2011Marks.dat");
    EXPECT_EQ(tasksOfJanuary7(), QStringList{});
    EXPECT_TRUE(NextYearsMarkLines.empty());
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
}

} // namespace
