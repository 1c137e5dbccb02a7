/*
 * Tests two month summaries built from the data that MonthDataFixture loads for March 2010: the
 * month view's message labels filled by DisplayTTTLabels and the main window's task list filled by
 * ListMonthTasks. Each test adds holidays, birthdays, marks and notes through the fixture's
 * helpers, calls one of the two, and reads back the lblTTT captions, colours and positions or the
 * lstTasks items. The dialogs() test double records every message box and supplies queued answers.
 * The tests use it to check the warning for more than 36 lines and the error report on an
 * unreadable marks line.
 */
#include "calendar/MonthSummaries.h"
#include "calendar/FrmMonth.h"
#include "calendar/Painters.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "shell/FrmMain.h"

#include "MonthDataFixture.h"

#include <QTest>

using platform::Color;
using platform::dateSerial;
using platform::MsgResult;

namespace {

// Expected text of the warning, with its lines joined by CRLF.
const QString TooManyLabels = QStringLiteral("There are more than 36 assigned messages for the month and only the\r\n"
                                             "first 36 can be listed. You may wish to hide some of the marks and\r\n"
                                             "refresh the calendar. Sorry for the inconvenience.");

QStringList captions(const FrmMonth& m) {
    // All 36 captions, empty ones included, so a whole-list comparison shows any label that
    // changed.
    QStringList out;
    for (int k = 0; k < 36; ++k)
        out << m.lblTTT[k].Caption();
    return out;
}

// The captions up to the first empty one.
QStringList shownLines(const FrmMonth& m) {
    QStringList out;
    for (int k = 0; k < 36 && !m.lblTTT[k].Caption().isEmpty(); ++k)
        out << m.lblTTT[k].Caption();
    return out;
}

QStringList taskItems() {
    // Read back from lstTasks in list order.
    QStringList out;
    for (int i = 0; i < frmMain().lstTasks->ListCount(); ++i)
        out << frmMain().lstTasks->List(i);
    return out;
}

} // namespace

class MonthSummariesTest : public MonthDataFixture {};

// ---------------------------------------------------------------------------------------------------------
// The month view's message list

TEST_F(MonthSummariesTest, MessageLinesRunByDayWithHolidayBirthdaysAndMarksInThatOrder) {
    // Added out of day order, with holidays and birthdays interleaved, so the expected list shows
    // the sorting by day and by kind.
    addMark(3, 2, categoryColor(2), "Dentist");
    addHoliday(3, 17, "St Patrick");
    addHoliday(3, 17, "Second holiday of the day");
    addBirthday(3, 2, "Ann");
    addHoliday(3, 2, "Market day");
    addBirthday(3, 2, "Bob");
    addMark(3, 9, categoryColor(13)); // no hover note: the category name alone
    addHoliday(4, 2, "Another month");
    addBirthday(4, 9, "Not this month");
    addMark(4, 9, categoryColor(2), "Not this month");

    FrmMonth& m = frmMonth();
    DisplayTTTLabels();

    // Only the first of the two holidays on the 17th is listed, and nothing from April appears.
    EXPECT_EQ(shownLines(m), (QStringList{"02: Holiday: Market day", "02: Birthday: Ann", "02: Birthday: Bob",
                                          "02: Cat 2: Dentist", "09: Cat 13", "17: Holiday: St Patrick"}));
    // Holiday lines take category 8's colour, birthday lines category 4's, and mark lines the
    // colour of their own category.
    const Color expected[] = {categoryColor(8), categoryColor(4),  categoryColor(4),
                              categoryColor(2), categoryColor(13), categoryColor(8)};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m.lblTTT[k].ForeColor(), expected[k]) << k;
        EXPECT_TRUE(m.lblTTT[k].Visible()) << k;
    }
    for (int k = 6; k < 36; ++k)
        EXPECT_EQ(m.lblTTT[k].Caption(), "") << k;
    // Each label sits 300 below the previous one, empty labels included.
    for (int k = 1; k < 36; ++k)
        EXPECT_EQ(m.lblTTT[k].Top(), m.lblTTT[k - 1].Top() + 300) << k;

    // The call sets the year group and the icon file name as the month painter does.
    EXPECT_EQ(MonthIconsFile, "Mar_Icons.dat");
    EXPECT_EQ(ThisYear, 2010);
    EXPECT_EQ(NextYear, 2011);
    EXPECT_FALSE(SpansNextYear);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MonthSummariesTest, HiddenCategoriesAndUnknownColoursGiveNoLine) {
    addHoliday(3, 1, "New Month");
    addBirthday(3, 3, "Ann");
    addMark(3, 5, categoryColor(6), "Hidden category");
    addMark(3, 6, platform::rgb(1, 2, 3), "No category has this colour");
    // A colour that two categories share is named by the first one shown.
    MarkerColors[7] = MarkerColors[5];
    // Categories 5 and 7 now share this colour; with 5 hidden below, the line is named "Cat 7".
    addMark(3, 7, categoryColor(5), "Shared colour");
    MarkerHidden[5] = true;
    MarkerHidden[6] = true;

    FrmMonth& m = frmMonth();
    DisplayTTTLabels();
    EXPECT_EQ(shownLines(m), (QStringList{"01: Holiday: New Month", "03: Birthday: Ann", "07: Cat 7: Shared colour"}));

    MarkerHidden[HolidaySlot] = true;
    MarkerHidden[BirthdaySlot] = true;
    DisplayTTTLabels();
    // Hiding the holiday and birthday slots removes those lines; only the mark's line is left.
    EXPECT_EQ(shownLines(m), (QStringList{"07: Cat 7: Shared colour"}));
}

TEST_F(MonthSummariesTest, ABirthdayOn29FebruaryIsListedOnlyInALeapYear) {
    for (int year : {2010, 2012}) {
        // Clears the birthdays of the previous year's pass so only this year's two are listed.
        ResetRemindersState();
        showYearOf(dateSerial(year, 2, 10));
        // In 2010 the fixture gives this birthday an empty cell key, since 29 February does not
        // occur.
        addBirthday(2, 29, "Leap");
        addBirthday(2, 28, "Eve");
        FrmMonth& m = frmMonth();
        DisplayTTTLabels();
        EXPECT_EQ(shownLines(m), year == 2012 ? QStringList({"28: Birthday: Eve", "29: Birthday: Leap"})
                                              : QStringList({"28: Birthday: Eve"}))
            << year;
    }
}

TEST_F(MonthSummariesTest, MoreThan36MessagesWarnAtEveryCallAndListTheFirst36) {
    // 36: one holiday and one mark on each of 18 days.
    for (int d = 1; d <= 18; ++d) {
        addHoliday(3, d, QStringLiteral("H%1").arg(d));
        addMark(3, d, categoryColor(1), QStringLiteral("M%1").arg(d));
    }
    FrmMonth& m = frmMonth();
    DisplayTTTLabels();
    // Exactly 36 lines fit, so there is no warning.
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(m.lblTTT[35].Caption(), "18: Cat 1: M18");

    // The 37th, on the last day of the month, is the one left out.
    addMark(3, 31, categoryColor(1), "Last");
    addBirthday(3, 1, "First");
    // Two answers are queued because each of the two calls below warns again.
    dialogs().answer(MsgResult::OK);
    dialogs().answer(MsgResult::OK);
    // While the box is up the labels still show what they showed.
    dialogs().onAsk = [&](const auto&) { EXPECT_EQ(m.lblTTT[35].Caption(), "18: Cat 1: M18"); };
    DisplayTTTLabels();
    dialogs().onAsk = nullptr;
    DisplayTTTLabels();
    ASSERT_EQ(dialogs().asked().size(), 2u);
    for (const auto& a : dialogs().asked()) {
        EXPECT_EQ(a.text, TooManyLabels);
        EXPECT_EQ(a.buttons, platform::MsgButtons::OK);
        EXPECT_EQ(a.title, platform::programTitle());
    }
    EXPECT_EQ(m.lblTTT[0].Caption(), "01: Holiday: H1");
    // With 38 lines, the birthday on the 1st falls between that day's holiday and mark and pushes
    // both the 18th's mark and the 31st's mark out of the 36.
    EXPECT_EQ(m.lblTTT[1].Caption(), "01: Birthday: First");
    EXPECT_EQ(m.lblTTT[35].Caption(), "18: Holiday: H18");
}

TEST_F(MonthSummariesTest, TemplateModeAndAFailureLeaveTheLinesAsTheyWere) {
    addHoliday(3, 1, "New Month");
    FrmMonth& m = frmMonth();
    DisplayTTTLabels();
    const QStringList before = captions(m);
    ASSERT_EQ(before[0], "01: Holiday: New Month");

    addMark(3, 4, categoryColor(3), "Would be listed");
    TemplateMode = true;
    MonthIconsFile = "untouched";
    // In template mode the call changes neither the labels nor MonthIconsFile.
    DisplayTTTLabels();
    EXPECT_EQ(captions(m), before);
    EXPECT_EQ(MonthIconsFile, "untouched");
    TemplateMode = false;

    // A marks line of the month whose colour is no number ends the call before any label changes.
    addMarkLine(QStringLiteral("02:03:01:red"));
    // Queued for the error report's message box.
    dialogs().answer(MsgResult::OK);
    DisplayTTTLabels();
    EXPECT_EQ(captions(m), before);
    EXPECT_EQ(errorReportsOf("DisplayTTTLabels"), 1);
    // The report carries error number 13, and the labels keep their earlier captions.
    EXPECT_TRUE(dialogs().asked().back().text.contains("Error Number: 13"));
}

TEST_F(MonthSummariesTest, ThePainterFillsTheListOnlyInAWindowWiderThan10000Twips) {
    frmMain().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain().window()));
    addHoliday(3, 1, "New Month");
    FrmMonth& m = frmMonth();
    m.Show();
    m.setWindowState(platform::WindowState::Normal);

    // Window sizes are whole pixels of 15 twips.
    m.Move(0, 0, 9990, 8000);
    ASSERT_EQ(m.Width(), 9990);
    Show1MonthCalendar();
    // At 9990 wide the list stays empty and its panel stays hidden.
    EXPECT_FALSE(m.picLeft->Visible());
    EXPECT_EQ(shownLines(m), QStringList());

    // Wide enough for the list though not for its panel: the lines are filled, out of sight.
    m.Move(0, 0, 10005, 8000);
    ASSERT_EQ(m.Width(), 10005);
    Show1MonthCalendar();
    EXPECT_FALSE(m.picLeft->Visible());
    EXPECT_EQ(shownLines(m), QStringList({"01: Holiday: New Month"}));

    m.Move(0, 0, 11505, 8000);
    addBirthday(3, 2, "Ann");
    Show1MonthCalendar();
    // At 11505 wide the panel is shown, and the newly added birthday is listed as well.
    EXPECT_TRUE(m.picLeft->Visible());
    EXPECT_EQ(shownLines(m), QStringList({"01: Holiday: New Month", "02: Birthday: Ann"}));
    // The sheet scrolls far enough to bring the last of the 36 lines into the panel.
    EXPECT_EQ(m.VScroll1->Value(), 0);
    // The scroll range plus the panel's height reaches the bottom of the last label, and the sheet
    // picTTT is tall enough to hold it.
    EXPECT_LE(m.lblTTT[35].Top() + m.lblTTT[35].Height(), m.VScroll1->Max() + m.picLeft->Height());
    EXPECT_LE(m.lblTTT[35].Top() + m.lblTTT[35].Height(), m.picTTT->Height());
}

// ---------------------------------------------------------------------------------------------------------
// The main window's task list

TEST_F(MonthSummariesTest, TaskListHoldsNotedMarksAndNotesSorted) {
    addMark(3, 20, categoryColor(1), "Pay rent");
    addMark(3, 5, categoryColor(2)); // no hover note: not a task
    addMark(3, 3, categoryColor(3), "Call Sue");
    addMark(4, 3, categoryColor(3), "April is another month");
    addNote(3, 12, "Short note");
    addNote(3, 4, "A note that runs on well past its first thirty characters");
    // An empty note gives no item, just as a mark without a hover note does.
    addNote(3, 6, ""); // nothing written: not listed
    addNote(4, 1, "April");

    FrmMain& f = frmMain();
    f.lstTasks->AddItem("left over from another month");
    // The list is rebuilt from scratch: the leftover item is gone.
    ListMonthTasks();

    EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for March");
    // Items are sorted by day in dd/mm/yy form; a note is cut to its first 30 characters and
    // always ends with "...", and its first five letters after the date read "Notes".
    EXPECT_EQ(taskItems(), (QStringList{"03/03/10: Call Sue", "04/03/10: Notes: A note that runs on well past ...",
                                        "12/03/10: Notes: Short note...", "20/03/10: Pay rent"}));
    for (const QString& item : taskItems())
        EXPECT_EQ(platform::mid(item, 11, 5) == "Notes", item.contains("Notes: ")) << item.toStdString();

    // A click on a note item picks its day.
    f.lstTasks->clickItem(2);
    EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 12));
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MonthSummariesTest, TaskListPassesOverMarksLinesThatNameNoCell) {
    addMark(3, 3, categoryColor(3), "Before");
    const Cell c = cellOf(3, 8);
    // Set directly, so that the marks line added at the end is the only thing naming this cell.
    ThisYearsHoverNotes[size_t(c.month)][size_t(c.column)][size_t(c.row)] = "After";
    for (const char* bad :
         {"xx:01:01:255", "02:zz:01:255", "02:01:yy:255", "02:07:01:255", "02:01:06:255", "02:-1:01:255", "02", ""})
        addMarkLine(QString::fromLatin1(bad));
    // A colour that is no number does not matter to the task list.
    addMarkLine(markLine(c, 0).chopped(1) + QStringLiteral("none"));
    ListMonthTasks();
    // Only "Before" and "After" remain; neither the bad lines nor the colour word add or remove an
    // item.
    EXPECT_EQ(taskItems(), (QStringList{"03/03/10: Before", "08/03/10: After"}));
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MonthSummariesTest, TaskListTakesNextYearsDataWhileTheSixMonthViewCrossesNewYear) {
    showYearOf(dateSerial(2010, 10, 15));
    // Lays out next year's grid so cellOf can find 7 January 2011 in it.
    AssignNextYearsDateholders();
    addMark(1, 7, categoryColor(1), "This year's January");
    addNote(1, 8, "This year's note");
    const Cell c = cellOf(NextYearsDateHolders, 2011, 1, 7);
    NextYearsMarkLines = {markLine(c, categoryColor(1))};
    NextYearsHoverNotes[size_t(c.month)][size_t(c.column)][size_t(c.row)] = "Next January";
    NoteRecord nextYearsNote;
    // Month first: 9 January 2011.
    nextYearsNote.date = "01/09/11";
    nextYearsNote.text = "Next year's note";
    NextYearsNotes.records = {nextYearsNote};
    // Together with SecondYear, marks the view as running into 2011.
    SpansNextYear = true;
    SecondYear = 2011;

    // A date in January of the next year, as a press in the six-month view leaves it.
    SelectedYear = 2011;
    TaskListDate = dateSerial(2011, 1, 7);
    ListMonthTasks();
    // Only next year's mark and note are listed, not this year's January entries.
    EXPECT_EQ(taskItems(), (QStringList{"07/01/11: Next January", "09/01/11: Notes: Next year's note..."}));

    // With the year set back, the same call lists this year's January entries instead.
    SelectedYear = 2010;
    TaskListDate = dateSerial(2010, 1, 1);
    ListMonthTasks();
    EXPECT_EQ(taskItems(), (QStringList{"07/01/10: This year's January", "08/01/10: Notes: This year's note..."}));
}
