/*
 * Checks how birthdays read from the birthdays file are marked on the year, six-month and month
 * calendar views. Each test writes a file through readBirthdays, shows a view, then inspects three
 * things: the cell keys stored on each BirthdayEntry, the ThisYearsBirthdayFlags array, and the
 * ink drawn on the month pictures. The fixture gives the birthday category a red colour. A marked
 * day in the year and six-month views therefore shows as a red box holding a white number, while
 * an unmarked day shows black ink only.
 */
#include "reminders/BirthdayMarks.h"

#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthDataFixture.h"
#include "calendar/Painters.h"
#include "reminders/BirthdayStore.h"
#include "reminders/BirthdayTestSupport.h"
#include "reminders/BirthdaysOnViews.h"
#include "support/PictureInk.h"
#include "support/ReadReminders.h"

using platform::Color;
using platform::dateSerial;
using platform::PictureBox;
namespace colors = platform::colors;

namespace {

constexpr Color Red = 0x0000FF;

class BirthdayMarksTest : public MonthDataFixture {
protected:
    void SetUp() override {
        MonthDataFixture::SetUp();
        // Boxes raised while reading or painting are acknowledged without a scripted answer;
        // reportsIn can still find them afterwards.
        dialogs().setAutoAcknowledge(true);
        MarkerColors[BirthdaySlot] = Red; // numbers on it are white
    }
    // Clearing the dialogs after the read means reportsIn sees only the boxes raised by the calls
    // a test makes next.
    void readBirthdays(const QStringList& lines) {
        writeFile("Birthdays.dat", birthdayFile(lines));
        ReadBirthdays();
        dialogs().clear();
    }
    // Finds a date's cell in the grid passed in, such as NextYearsDateHolders, where the year has
    // to be named with the date.
    static Cell cellIn(const CellGrid<QString>& grid, int year, int month, int day) {
        return cellOf(grid, year, month, day);
    }
    // The cells of a picture that show a day box of the colour.
    static int boxesOn(const PictureBox& pic, Color colour) {
        // Scans every column and row of the 7-by-6 day layout, so the count is the number of
        // distinct days boxed in that colour on one picture.
        int n = 0;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r)
                if (hasDayBox(pic, c, r, colour)) ++n;
        return n;
    }
};

// Ann and Bob share 5 March, so both get the same cell key. Leap gets an empty key because the
// shown February has no 29th. Dee's unknown birth year does not stop her being marked.
TEST_F(BirthdayMarksTest, YearViewBoxesEachBirthdayWithItsNumberOnItAndPassesOverALeapDay) {
    readBirthdays(
        {"05/03:07:Ann:1980", "05/03:07:Bob:1981", "29/02:07:Leap:1980", "10/07:07:Dee:****", "25/12:07:Cy:1970"});
    Show1YearCalendar();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());

    const Cell march5 = cellOf(3, 5), july10 = cellOf(7, 10), dec25 = cellOf(12, 25);
    const QString march5Key = CellKey(march5.month, march5.column, march5.row);
    EXPECT_EQ(birthdayCells(&BirthdayEntry::ThisYearsCell),
              (std::vector<QString>{march5Key, march5Key, QString(), CellKey(july10.month, july10.column, july10.row),
                                    CellKey(dec25.month, dec25.column, dec25.row)}));
    // Counts the set flags over every month, column and row. The five birthdays give three cells,
    // because the two on 5 March share one and the leap day has none.
    int flags = 0;
    for (auto& m : ThisYearsBirthdayFlags)
        for (auto& c : m)
            for (bool f : c)
                flags += f;
    EXPECT_EQ(flags, 3);

    FrmYear& f = frmYear();
    for (const Cell& cell : {march5, july10, dec25}) {
        const PictureBox& pic = f.picMonth[cell.month];
        EXPECT_TRUE(hasDayBox(pic, cell.column, cell.row, Red)) << cell.month;
        // The number inside the box is white.
        EXPECT_EQ(inkIn(pic, cell.column + 0.15, cell.row + 0.9, cell.column + 0.85, cell.row + 1.6, Red).colours,
                  std::set<Color>{colors::White})
            << cell.month;
    }
    EXPECT_EQ(boxesOn(f.picMonth[1], Red), 0); // February: no 29th to mark
    EXPECT_EQ(TextColor, colors::White);
}

// Each case first shows the year view with a visible red category, then changes the category and
// re-marks, so any change on the picture comes from the re-mark alone.
TEST_F(BirthdayMarksTest, AHiddenOrBlackBirthdayLooksLikeAnUnmarkedDay) {
    const struct {
        const char* name;
        bool hidden;
        Color colour;
    } cases[] = {{"hidden category", true, Red}, {"black colour", false, colors::Black}};
    for (const auto& c : cases) {
        readBirthdays({"05/03:07:Ann:1980"});
        MarkerHidden[BirthdaySlot] = false;
        MarkerColors[BirthdaySlot] = Red;
        Show1YearCalendar();
        MarkerHidden[BirthdaySlot] = c.hidden;
        MarkerColors[BirthdaySlot] = c.colour;
        // Clearing the flags shows that the re-mark sets them again even when no box is drawn.
        ThisYearsBirthdayFlags = {};
        // A category change re-marks the birthdays whatever is hidden.
        ReadAndMarkBirthdays();

        const Cell cell = cellOf(3, 5);
        // Index 2 is March: the year view's pictures count months from zero, as February at index
        // 1 in the test above shows.
        const PictureBox& pic = frmYear().picMonth[2];
        EXPECT_EQ(cellInk(pic, cell.column, cell.row).colours, std::set<Color>{colors::Black}) << c.name;
        EXPECT_TRUE(ThisYearsBirthdayFlags[2][size_t(cell.column)][size_t(cell.row)]) << c.name;
        EXPECT_EQ(TextColor, colors::Black) << c.name;
    }
}

// Starting in November 2010, the six months run to April 2011. The January and March birthdays
// therefore belong on next year's pictures, and May's falls outside the view.
TEST_F(BirthdayMarksTest, SixMonthsAcrossNewYearPutEachYearsBirthdaysOnItsOwnPictures) {
    readBirthdays({"15/11:07:Nov:1980", "10/01:07:Jan:1980", "10/03:07:Mar:1980", "20/05:07:May:1980"});
    showYearOf(dateSerial(2010, 11, 1));
    Show6MonthCalendar();
    ASSERT_TRUE(SpansNextYear);
    EXPECT_EQ(reportsIn(dialogs()), QStringList());

    const Cell jan10 = cellIn(NextYearsDateHolders, 2011, 1, 10);
    // Index 1 is the Jan line, the second line in the file.
    EXPECT_EQ(birthdayCells(&BirthdayEntry::NextYearsCell).at(1), CellKey(jan10.month, jan10.column, jan10.row));
    Frm6Months& f = frm6Months();
    // Counts the red boxes on each of the six pictures, in view order.
    const auto boxes = [&] {
        std::vector<int> n;
        for (int k = 0; k < 6; ++k)
            n.push_back(boxesOn(f.picMonth[k], Red));
        return n;
    };
    // November and December 2010, then January to April 2011.
    EXPECT_EQ(boxes(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(hasDayBox(f.picMonth[2], jan10.column, jan10.row, Red));

    // A press on a day of the following year moves the selected date there; marking again still puts this
    // year's birthdays on this year's pictures only.
    SelectedDate = dateSerial(2011, 1, 10);
    // After the selection moves into 2011 the counts must stay as before: no box is doubled and no
    // birthday moves onto the other year's pictures.
    ReadAndMarkBirthdays();
    ReadAndMarkNextYearsBirthdays();
    EXPECT_EQ(boxes(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

// The manager reads the file again, and the views do not place the birthdays anew until they paint: each
// birthday read again keeps the cells it was placed on, wherever the reading puts it in the list.
TEST_F(BirthdayMarksTest, ABirthdayReadAgainKeepsItsCellsUntilTheViewsPlaceItAnew) {
    readBirthdays({"10/01:07:Jan:1980", "15/11:07:Nov:1980"});
    showYearOf(dateSerial(2010, 11, 1));
    Show6MonthCalendar();
    ASSERT_TRUE(SpansNextYear);
    const Cell jan10 = cellIn(NextYearsDateHolders, 2011, 1, 10);
    // The Jan birthday's day on next year's January picture; its text is asked for after each
    // re-read.
    const SheetCell day{jan10.month, jan10.column, jan10.row};
    const std::vector<QString> placed = birthdayCells(&BirthdayEntry::NextYearsCell);
    ASSERT_EQ(placed.at(0), CellKey(jan10.month, jan10.column, jan10.row));

    // Re-reading the same lines keeps both keys. With Abe added first, the new entry has no cell
    // yet, while Jan and Nov keep theirs even though their list positions move by one.
    const struct {
        const char* what;
        QStringList lines;
        std::vector<QString> cells;
    } cases[] = {
        {"the same file", {"10/01:07:Jan:1980", "15/11:07:Nov:1980"}, placed},
        {"a new birthday first",
         {"01/01:07:Abe:1980", "10/01:07:Jan:1980", "15/11:07:Nov:1980"},
         {QString(), placed[0], placed[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readBirthdays(c.lines);
        EXPECT_EQ(birthdayCells(&BirthdayEntry::NextYearsCell), c.cells);
        QString text;
        // The day's text names Jan in both cases, so the shift in list positions does not change
        // what the cell reports.
        EXPECT_TRUE(BirthdayDayText(text, true, day));
        EXPECT_EQ(text, "Birthday: Jan");
    }
}

// Runs with NumbersOffset off and on. 6 March must stay black even though 6 April is a birthday,
// so only the selected month's dates are coloured.
TEST_F(BirthdayMarksTest, MonthViewPrintsTheSelectedMonthsBirthdayNumbersInTheirColour) {
    for (bool offset : {false, true}) {
        readBirthdays({"05/03:07:Ann:1980", "06/04:07:April:1980"});
        NumbersOffset = offset;
        showYearOf(dateSerial(2010, 3, 1));
        Show1MonthCalendar();
        EXPECT_EQ(reportsIn(dialogs()), QStringList());
        const PictureBox& pic = *frmMonth().picMonth;
        const Cell march5 = cellOf(3, 5), march6 = cellOf(3, 6);
        // The birthday's number lies exactly over the painter's own, without a box.
        EXPECT_EQ(cellInk(pic, march5.column, march5.row).colours, std::set<Color>{Red}) << offset;
        EXPECT_EQ(cellInk(pic, march6.column, march6.row).colours, std::set<Color>{colors::Black}) << offset;
    }
}

TEST_F(BirthdayMarksTest, ABirthdayBoxCoversTodaysBox) {
    // The fixture's today is 15 March, so this birthday falls on the day that already carries
    // today's box.
    readBirthdays({"15/03:07:Ann:1980"});
    Show1YearCalendar();
    const Cell today = cellOf(3, 15);
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], today.column, today.row, Red));
}

TEST_F(BirthdayMarksTest, WithNoBirthdayTheEarlierFlagsAndKeysStay) {
    ThisYearsBirthdayFlags[4][2][3] = true;
    // Marking with an empty record list leaves a flag set earlier untouched.
    ReadAndMarkBirthdays();
    EXPECT_TRUE(ThisYearsBirthdayFlags[4][2][3]);
    // A line kept without its record, as a reading stopped by a line feed after it leaves it, is no birthday.
    BirthdayRecords = {BirthdayEntry{QStringLiteral("05/05:07:Ann:1980"), std::nullopt, QStringLiteral("040203"), {}}};
    ReadAndMarkBirthdays();
    EXPECT_TRUE(ThisYearsBirthdayFlags[4][2][3]);
    // The entry's stored key is left exactly as it was, since an entry without a parsed record is
    // skipped.
    EXPECT_EQ(birthdayCells(&BirthdayEntry::ThisYearsCell), std::vector<QString>{QStringLiteral("040203")});
}

} // namespace
