/*
 * Drives the weekday counter, opened from the main window's menu, through its boxes, options and
 * button, then checks the list lines, the count caption and any message boxes. A parameterised
 * table of periods is typed into the start and end boxes before the button is clicked the way a
 * person would click it. The other tests cover the window's opening size and state, its icon, the
 * cap on occurrences, each box's messages, what an option click resets, what survives closing the
 * window, and day-first reading under three locales. The stored NumDaysStart, NumDaysEnd and
 * NumDaysWeekday are read directly to see what each box committed. Tests that rely on focus moving
 * between boxes skip when the platform cannot activate the main window.
 */
#include "ToolsFixture.h"
#include "calendar/CalendarState.h"
#include "calendar/FrmYear.h"
#include "platform/core/Dates.h"
#include "platform/forms/ProgramIcon.h"
#include "platform/forms/Screen.h"
#include "platform/forms/ScreenPointer.h"
#include "support/ProgramIconSizes.h"
#include "tools/FrmNumDays.h"
#include "tools/ToolsState.h"

#include <QLocale>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

class NumDaysTest : public ToolsFixture {
protected:
    // The click result is only an expectation, so a failed click still returns the form and lets
    // the later checks report what went wrong.
    FrmNumDays& open() {
        EXPECT_TRUE(frmMain().mnuNumOfDays->click());
        settle();
        return frmNumDays();
    }
    // A person's click on "Show Occurrences": the focus comes to the button first, ending a box's editing.
    static void showOccurrences(FrmNumDays& f) {
        QTest::mouseClick(f.cmdGetDays->widget(), Qt::LeftButton);
        settle();
    }
    // Collects the lines in list order so a whole listing compares in one equality, and an empty
    // list gives an empty QStringList that matches a table row's {}.
    static QStringList listed(FrmNumDays& f) {
        QStringList items;
        for (int i = 0; i < f.lstDays->ListCount(); ++i)
            items << f.lstDays->List(i);
        return items;
    }
};

// One row of the listing table; name becomes the instance's test name through the lambda at the
// end of the instantiation.
struct Period {
    const char* name;
    const char* start; // typed, then Enter; empty: nothing entered this run
    const char* end;
    int weekday; // the option chosen, 0 Sunday
    // When true, the end date goes into the box without Enter, so only the button click ends its
    // editing. With Enter, an end before the start raises the start-after-end box, which this
    // suite expects never to appear.
    bool endLeftByTheClick;
    QStringList items;
    const char* countLine;
};

class NumDaysListing : public NumDaysTest, public ::testing::WithParamInterface<Period> {};

} // namespace

TEST_P(NumDaysListing, ListsEveryDayOfTheWeekdayInThePeriod) {
    const Period& p = GetParam();
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    f.optDay[p.weekday].setValue(true);
    // With an empty start neither box is touched, so the listing runs on whatever period is
    // already stored.
    if (*p.start) {
        typeAndEnter(*f.txtStart, QString::fromLatin1(p.start));
        if (p.endLeftByTheClick) {
            f.txtEnd->setText(QString::fromLatin1(p.end));
        } else {
            typeAndEnter(*f.txtEnd, QString::fromLatin1(p.end));
        }
    }
    showOccurrences(f);
    EXPECT_EQ(listed(f), p.items);
    EXPECT_EQ(f.lblOccur->Caption(), QString::fromLatin1(p.countLine));
    // Any message box shown during the run fails the test, with the boxes' texts joined into the
    // failure message.
    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join("|").toStdString();
}

// Dates are day/month/year, and 1 January 2010 is a Friday, so its Sundays fall on the 3rd, 10th,
// 17th, 24th and 31st. Both ends of the period count: FridaysOfJanuary lists the 1st, and
// OneSundayAlone has the same start and end. With nothing entered, the single day listed is
// 30/12/1899, a Saturday, so a Monday finds none.
INSTANTIATE_TEST_SUITE_P(
    Periods, NumDaysListing,
    ::testing::Values(
        Period{"OneSundayAlone", "03/01/2010", "03/01/2010", 0, false, {"Sunday 03/01/2010"}, "Sunday found 1 times"},
        Period{
            "SundaysOfJanuary",
            "01/01/2010",
            "31/01/2010",
            0,
            false,
            {"Sunday 03/01/2010", "Sunday 10/01/2010", "Sunday 17/01/2010", "Sunday 24/01/2010", "Sunday 31/01/2010"},
            "Sunday found 5 times"},
        Period{
            "FridaysOfJanuaryIncludeTheFirst",
            "01/01/2010",
            "31/01/2010",
            5,
            false,
            {"Friday 01/01/2010", "Friday 08/01/2010", "Friday 15/01/2010", "Friday 22/01/2010", "Friday 29/01/2010"},
            "Friday found 5 times"},
        Period{"MondayToSaturdayHasNoSunday", "04/01/2010", "09/01/2010", 0, false, {}, "Sunday found 0 times"},
        Period{"StartAfterTheEnd", "31/01/2010", "01/01/2010", 5, true, {}, "Friday found 0 times"},
        Period{"NothingEnteredIsTheZeroDay", "", "", 6, false, {"Saturday 30/12/1899"}, "Saturday found 1 times"},
        Period{"NothingEnteredHasNoMonday", "", "", 1, false, {}, "Monday found 0 times"}),
    [](const ::testing::TestParamInfo<Period>& i) { return std::string(i.param.name); });

TEST_F(NumDaysTest, OpensAsAChildAtItsSizeOverTheMaximisedYearView) {
    // The year view (view 12) has to be the current, maximised view before the counter opens over
    // it.
    ASSERT_EQ(CurrentView, 12);
    FrmNumDays& f = open();
    EXPECT_EQ(f.kind(), FormKind::MdiChild);
    EXPECT_EQ(f.Caption(), "Number of Specific Weekdays Within a Period");
    EXPECT_EQ(f.windowState(), WindowState::Normal);
    // Sizes are in twips, and two pixels' worth of twips is allowed either way.
    EXPECT_NEAR(f.Width(), 5310, 2 * twipsPerPixelX());
    EXPECT_NEAR(f.Height(), 4395, 2 * twipsPerPixelX());
    EXPECT_EQ(frmYear().windowState(), WindowState::Maximized);
    EXPECT_TRUE(f.optDay[0].Value());
    EXPECT_EQ(f.optDay[3].Caption(), "# of Wednesdays");
    EXPECT_EQ(f.txtStart->Text(), "");
    EXPECT_EQ(f.lblOccur->Caption(), "");
    // Focus only moves when the main window can be activated, so the focus check runs only then.
    if (windowActive(frmMain())) {
        EXPECT_TRUE(hasFocus(*f.txtStart));
    }
}

// The weekday counter is a child of the main window, as the maximised year view is, whose icon stands in the
// menu bar's corner: every one of them shows the program's icon, none Qt's.
TEST_F(NumDaysTest, TheMainWindowAndItsChildWindowsShowTheProgramsIcon) {
    applyProgramIcon();
    FrmNumDays& f = open();
    ASSERT_EQ(frmYear().windowState(), WindowState::Maximized);
    // The icons are compared by their available sizes, against the sizes the program's icon
    // provides.
    EXPECT_EQ(frmMain().window()->windowIcon().availableSizes(), programIconSizes());
    EXPECT_EQ(frmYear().subWindow()->windowIcon().availableSizes(), programIconSizes());
    EXPECT_EQ(f.subWindow()->windowIcon().availableSizes(), programIconSizes());
}

TEST_F(NumDaysTest, TooManyOccurrencesStopAtTheCapWithTheNormalPointerBack) {
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    // It starts as Hourglass, so the check at the box proves that onAsk ran and saw the normal
    // pointer.
    MousePointer pointerAtTheBox = MousePointer::Hourglass;
    // The pointer is read at the moment the box is asked, so the check shows the hourglass was
    // already gone before the message, not merely afterwards.
    dialogs().onAsk = [&](const ScriptedDialogService::Asked&) { pointerAtTheBox = screenMousePointer(); };
    typeAndEnter(*f.txtStart, "01/01/1900");
    typeAndEnter(*f.txtEnd, "31/12/2600");
    showOccurrences(f);
    EXPECT_EQ(dialogs().texts(), QStringList{"Too many occurrences: narrow the Date Difference"});
    EXPECT_EQ(pointerAtTheBox, MousePointer::Default);
    EXPECT_EQ(screenMousePointer(), MousePointer::Default);
    // The caption reports 32000 while the list holds 31999 lines. Stepping seven days 31998 times
    // from 07/01/1900 covers 223986 days and ends on 09/04/2513, far short of 2600.
    ASSERT_EQ(f.lstDays->ListCount(), 31999);
    EXPECT_EQ(f.lstDays->List(0), "Sunday 07/01/1900");
    EXPECT_EQ(f.lstDays->List(31998), "Sunday 09/04/2513");
    EXPECT_EQ(f.lblOccur->Caption(), "Sunday found 32000 times");
}

TEST_F(NumDaysTest, BoxMessagesAsEachBoxReportsThem) {
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    focusOn(*f.txtStart);
    typeAndEnter(*f.txtStart, "not a day");
    EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date in Start Date Box!13"});
    // A text that is not a date leaves the stored start at 0.
    EXPECT_EQ(NumDaysStart, 0);
    dialogs().clear();

    // Leaving the start box with no date is silent; leaving the end box never is, empty included.
    f.txtStart->setText("");
    focusOn(*f.txtEnd);
    EXPECT_TRUE(dialogs().asked().empty());
    focusOn(*f.txtStart);
    EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date in End Date Box!"});
    dialogs().clear();

    // Enter in the start box moves the focus on to the end box.
    typeAndEnter(*f.txtStart, "10/01/2010");
    EXPECT_TRUE(hasFocus(*f.txtEnd));
    dialogs().clear();
    typeAndEnter(*f.txtEnd, "09/01/2010");
    EXPECT_EQ(dialogs().texts(), QStringList{"Start Date is Greater than End Date. Please adjust."});
    EXPECT_TRUE(hasFocus(*f.txtEnd)) << "the focus stays for the correction";
    // The end is stored even though it falls before the start.
    EXPECT_EQ(NumDaysEnd, dateSerial(2010, 1, 9)) << "both dates keep what was stored";
    EXPECT_EQ(dialogs().asked().back().title, "Velmora Aster");
}

TEST_F(NumDaysTest, AnOptionClearsTheListButKeepsTheCountLine) {
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    typeAndEnter(*f.txtStart, "01/01/2010");
    typeAndEnter(*f.txtEnd, "31/01/2010");
    showOccurrences(f);
    // Five Sundays in January 2010, as the table shows.
    ASSERT_EQ(f.lstDays->ListCount(), 5);
    // Option 2 is Tuesday, so the next listing counts January 2010's Tuesdays: the 5th, 12th, 19th
    // and 26th.
    QTest::mouseClick(f.optDay[2].widget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(f.lstDays->ListCount(), 0);
    EXPECT_EQ(f.lblOccur->Caption(), "Sunday found 5 times");
    EXPECT_TRUE(hasFocus(*f.txtStart));
    EXPECT_EQ(f.txtStart->SelLength(), f.txtStart->Text().size()) << "the whole start date selected";
    showOccurrences(f);
    EXPECT_EQ(f.lblOccur->Caption(), "Tuesday found 4 times");
    EXPECT_EQ(NumDaysWeekday, 2);
}

TEST_F(NumDaysTest, ThePeriodAndWeekdayOutliveTheWindow) {
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    f.optDay[5].setValue(true);
    typeAndEnter(*f.txtStart, "01/01/2010");
    typeAndEnter(*f.txtEnd, "31/01/2010");
    showOccurrences(f);
    // Closing through the control menu unloads the form, so open() builds a new one.
    EXPECT_TRUE(Unload(f, UnloadMode::ControlMenu));
    settle();
    FrmNumDays& again = open();
    EXPECT_TRUE(again.optDay[0].Value());
    EXPECT_EQ(again.txtStart->Text(), "");
    EXPECT_EQ(again.lstDays->ListCount(), 0);
    // The listing uses the stored period, not the empty boxes.
    showOccurrences(again);
    // The reopened window is back on Sunday, and its five comes from the January 2010 period that
    // is still stored.
    EXPECT_EQ(again.lblOccur->Caption(), "Sunday found 5 times");
}

class NumDaysLocales : public NumDaysTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NumDaysLocales, EnterThenLeavingKeepsTheTypedDay) {
    // The same day-first text must be read as 5 March in each locale. The fixture's TearDown sets
    // the default locale back to C.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    FrmNumDays& f = open();
    if (!windowActive(frmMain())) GTEST_SKIP() << "this platform cannot activate a window";
    focusOn(*f.txtStart);
    typeAndEnter(*f.txtStart, "05/03/2024"); // Enter, then the start box is left for the end box
    // The box's text is streamed into the failure message, to show what the box held when the
    // stored date differed.
    EXPECT_EQ(NumDaysStart, dateSerial(2024, 3, 5)) << f.txtStart->Text().toStdString();
    typeAndEnter(*f.txtEnd, "07/03/2024"); // Enter, then the end box is left for the button
    EXPECT_EQ(NumDaysEnd, dateSerial(2024, 3, 7)) << f.txtEnd->Text().toStdString();
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, NumDaysLocales, ::testing::Values("C", "en_US", "de_DE"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
