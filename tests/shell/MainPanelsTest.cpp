/*
 * Tests the main window's pending-alert and pending-birthday lists, their date labels, the alert
 * button and indicator pictures, the month's task list, the ten to-do rows and the pointer over
 * the lists. Each test takes the form from frmMain() and seeds the read records with setReadAlerts
 * or setReadBirthdays. It then fills a sorted list with items built by pendingItem, clicks or
 * presses, and checks labels, shared globals and that no dialog was asked. Parameterised suites
 * print their cases through PrintTo and name them with ReadableCaseName. Several tests switch the
 * default locale, so the fixture's TearDown puts back the C locale before the base teardown runs.
 */
#include "calendar/CalendarState.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Screen.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"
#include "support/ReadReminders.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <vector>

using namespace platform;

namespace {

// A pending-list item as the reminders write it: the shown text, five tabs, Chr(224) and the record index.
QString pendingItem(const QString& shown, const QString& index) {
    // For example pendingItem("Ann", 0) gives "Ann", five tab characters, chr(224) and "0"; rowOf
    // depends on a tab directly following the shown text.
    return shown + QString(5, QChar('\t')) + chr(224) + index;
}
QString pendingItem(const QString& shown, int index) {
    // Forwards the decimal text of the index, so 12 becomes "12".
    return pendingItem(shown, QString::number(index));
}

// The row of a sorted list that holds the item beginning with `shown`.
int rowOf(const ListBox& list, const QString& shown) {
    // Scans rows in order and returns the first match. Matching the shown text plus a tab keeps
    // "Ann" from matching an item shown as "Anne".
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).startsWith(shown + QChar('\t'))) return i;
    // -1 when no item matches; the callers pass this straight to clickItem or ASSERT on it.
    return -1;
}

QPoint middleOf(const Control& c) {
    // Width and Height are in twips; half of each is converted to pixels because QTest takes
    // widget-local pixel positions.
    return QPoint(twipsToPixelsX(c.Width() / 2), twipsToPixelsY(c.Height() / 2));
}

// A press (and its release) of one mouse button in the middle of a control.
void pressAndRelease(const Control& c, Qt::MouseButton button) {
    // Press and release go at the same point with the same button, so the button sees a full click
    // with a chosen button, including right and middle.
    QTest::mousePress(c.widget(), button, Qt::NoModifier, middleOf(c));
    QTest::mouseRelease(c.widget(), button, Qt::NoModifier, middleOf(c));
}

// Slash picks the C locale and Dot picks German (Germany), whose separator
// DateSeparatorFollowsTheDefaultLocale expects to be ".".
enum class Separator { Slash, Dot };

void useLocale(Separator s) {
    // Sets the process-wide default; the fixture's TearDown restores C.
    QLocale::setDefault(s == Separator::Slash ? QLocale::c() : QLocale(QLocale::German, QLocale::Germany));
}

} // namespace

class MainPanelsTest : public ProgramFixture {
protected:
    // Restores C so a locale set by useLocale or the separator test does not carry into later
    // tests.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ProgramFixture::TearDown();
    }
};

// ---------------------------------------------------------------------------------------------------------
// The pending-alert list

TEST_F(MainPanelsTest, DateSeparatorFollowsTheDefaultLocale) {
    // Each case pairs a locale with the separator dateSeparator() must report; the Arabic (Egypt)
    // case expects a bare "/".
    const struct {
        QLocale locale;
        const char* separator;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "."},
                 {QLocale(QLocale::Dutch, QLocale::Netherlands), "-"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "/"},
                 {QLocale(QLocale::Arabic, QLocale::Egypt), "/"}, // not the direction mark before it
                 {QLocale::c(), "/"}};
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        // The locale name is printed on failure to show which case broke.
        EXPECT_EQ(dateSeparator(), QString(c.separator)) << qPrintable(c.locale.name());
        const QString sep = QString::fromLatin1(c.separator);
        // Each "/" in the pattern becomes the locale's separator: 5 March 2009 gives "05.03.09" in
        // German and "05-03-09" in Dutch.
        EXPECT_EQ(formatDate(dateSerial(2009, 3, 5), "dd/mm/yy"), "05" + sep + "03" + sep + "09")
            << qPrintable(c.locale.name());
    }
}

// Refilling a list leaves the date of the item clicked last on its label.
TEST_F(MainPanelsTest, RefillingThePendingListsKeepsTheirDateLabels) {
    FrmMain& main = frmMain();
    setReadAlerts({dateSerial(2009, 3, 5)});
    setReadBirthdays({BirthdayRecord{"05/12", "3", "Ann", "1970"}});
    main.lstAlerts->AddItem(pendingItem("Renew passport", 0));
    main.lstBirthdays[1].AddItem(pendingItem("Ann", 0));
    // These clicks set the labels from record 0 of each list: the alert date 5 March 2009, and the
    // birthday "05/12" in the clock's year 2010.
    main.lstAlerts->clickItem(0);
    main.lstBirthdays[1].clickItem(0);

    // New records and refilled or emptied lists, with no click afterwards, so both labels must
    // still show the earlier dates.
    setReadAlerts({dateSerial(2011, 1, 1)});
    main.lstAlerts->Clear();
    main.lstAlerts->AddItem(pendingItem("Another alert", 0));
    main.lstBirthdays[1].Clear();

    EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date = 05/03/09");
    EXPECT_EQ(main.lblBirthdayDate->Caption(), "Date = 05/12/10");
}

struct AlertDateCase {
    Separator separator;
    // Indexed by sorted row, not by record index.
    const char* expected[3]; // the label after a click on each of the three sorted items
};

// Gives gtest a short name for the case in failure messages.
void PrintTo(const AlertDateCase& c, std::ostream* os) {
    *os << (c.separator == Separator::Slash ? "slash" : "dot");
}

class MainPanelsAlertDateTest : public MainPanelsTest, public ::testing::WithParamInterface<AlertDateCase> {};

// The sorted list puts the items in another order than their records; each click must still show the date
// of its own record.
TEST_P(MainPanelsAlertDateTest, ShowsTheClickedRecordsDateWithTheLocalesSeparator) {
    const AlertDateCase c = GetParam();
    FrmMain& main = frmMain();
    // Record 0 is 31 Dec 2031, record 1 is 5 Mar 2009, record 2 is 1 Nov 2010 at 18:45; the
    // expected labels drop the time.
    setReadAlerts({dateSerial(2031, 12, 31), dateSerial(2009, 3, 5), dateSerial(2010, 11, 1) + timeSerial(18, 45, 0)});
    main.lstAlerts->AddItem(pendingItem("Water the plants", 2));
    main.lstAlerts->AddItem(pendingItem("Renew passport", 0));
    main.lstAlerts->AddItem(pendingItem("Call the dentist", 1));
    // The sort puts "Call the dentist" (record 1) first, so row 0 must show 05/03/09 and row 1
    // (record 0) 31/12/31.
    ASSERT_EQ(rowOf(*main.lstAlerts, "Call the dentist"), 0);
    ASSERT_EQ(rowOf(*main.lstAlerts, "Renew passport"), 1);
    ASSERT_EQ(rowOf(*main.lstAlerts, "Water the plants"), 2);
    // The locale changes after filling, so the separator is taken when the item is clicked.
    useLocale(c.separator);

    for (int row = 0; row < 3; ++row) {
        main.lstAlerts->clickItem(row);
        EXPECT_EQ(main.lblAlertDate->Caption(), QString(c.expected[row])) << "row " << row;
    }
    // No dialog may be raised by any of the clicks.
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    MainPanelsSeparators, MainPanelsAlertDateTest,
    ::testing::Values(
        AlertDateCase{Separator::Slash, {"Alert Date = 05/03/09", "Alert Date = 31/12/31", "Alert Date = 01/11/10"}},
        AlertDateCase{Separator::Dot, {"Alert Date = 05.03.09", "Alert Date = 31.12.31", "Alert Date = 01.11.10"}}),
    ReadableCaseName());

// A message may itself hold the character that introduces the index; the index is the number after the
// last one.
TEST_F(MainPanelsTest, AlertIndexIsReadAfterTheLastChr224) {
    FrmMain& main = frmMain();
    setReadAlerts({dateSerial(2010, 1, 2), dateSerial(2009, 3, 5)});
    // The message holds chr(224) followed by " 0". Reading after the first one would give record 0
    // (2 Jan 2010); reading after the last gives record 1, 5 Mar 2009.
    const QString message = QStringLiteral("Lunch ") + chr(224) + QStringLiteral(" 0 Rue Royale");
    main.lstAlerts->AddItem(pendingItem(message, 1));
    main.lstAlerts->clickItem(0);
    EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date = 05/03/09");
}

struct BadIndexCase {
    // When null, the item is built as the shown text plus five tabs only.
    const char* index; // the text after Chr(224); nullptr for an item without one
    const char* name;
};

void PrintTo(const BadIndexCase& c, std::ostream* os) {
    *os << c.name;
}

class MainPanelsBadIndexTest : public MainPanelsTest, public ::testing::WithParamInterface<BadIndexCase> {};

// An item filled from an older reading of the records may name none of them: the click shows nothing new.
TEST_P(MainPanelsBadIndexTest, AnIndexOutsideTheRecordsChangesNoLabel) {
    const BadIndexCase c = GetParam();
    FrmMain& main = frmMain();
    setReadAlerts({dateSerial(2009, 3, 5), dateSerial(2009, 4, 6)});
    // Two records in each list, so index 2 is already outside them.
    setReadBirthdays({BirthdayRecord{"05/12", "3", "Ann", "1970"}, BirthdayRecord{"06/01", "3", "Bob", "****"}});
    const auto item = [&](const QString& shown) {
        // Keeps the five tabs so rowOf still finds the item by its shown text.
        return c.index ? pendingItem(shown, QString::fromLatin1(c.index)) : shown + QString(5, QChar('\t'));
    };
    main.lstAlerts->AddItem(pendingItem("A good one", 0));
    main.lstAlerts->AddItem(item("Stale alert"));
    main.lstBirthdays[1].AddItem(pendingItem("Ann", 0));
    main.lstBirthdays[1].AddItem(item("Stale birthday"));

    // Good items are clicked first so labels already hold known dates; an unchanged label is then
    // observable.
    main.lstAlerts->clickItem(rowOf(*main.lstAlerts, "A good one"));
    main.lstBirthdays[1].clickItem(rowOf(main.lstBirthdays[1], "Ann"));
    ASSERT_EQ(main.lblAlertDate->Caption(), "Alert Date = 05/03/09");
    ASSERT_EQ(main.lblBirthdayDate->Caption(), "Date = 05/12/10");

    // Each bad-index click must leave both labels as they were.
    main.lstAlerts->clickItem(rowOf(*main.lstAlerts, "Stale alert"));
    main.lstBirthdays[1].clickItem(rowOf(main.lstBirthdays[1], "Stale birthday"));
    EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date = 05/03/09");
    EXPECT_EQ(main.lblBirthdayDate->Caption(), "Date = 05/12/10");

    // With no records at all.
    AlertRecords.clear();
    BirthdayRecords.clear();
    // With the records emptied, even index 0 names nothing, so these clicks must also change no
    // label.
    main.lstAlerts->clickItem(rowOf(*main.lstAlerts, "A good one"));
    main.lstBirthdays[1].clickItem(rowOf(main.lstBirthdays[1], "Ann"));
    EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date = 05/03/09");
    EXPECT_EQ(main.lblBirthdayDate->Caption(), "Date = 05/12/10");
    EXPECT_TRUE(dialogs().asked().empty());
}

// Cases: "2" equals the record count, "-1" is negative, the twenty-digit text is larger than any
// int, "" and "x1" have no leading digits, and nullptr leaves out chr(224).
INSTANTIATE_TEST_SUITE_P(MainPanelsIndexes, MainPanelsBadIndexTest,
                         ::testing::Values(BadIndexCase{"2", "one past the end"}, BadIndexCase{"75", "far past"},
                                           BadIndexCase{"-1", "negative"},
                                           BadIndexCase{"99999999999999999999", "too long for a number"},
                                           BadIndexCase{"", "no digits"}, BadIndexCase{"x1", "not a number"},
                                           BadIndexCase{nullptr, "no Chr(224)"}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// The pending-birthday list

struct BirthdayCase {
    const char* dayMonth;
    // Year of the fixed clock; the expected label takes its year from this, not from the record.
    int clockYear;
    Separator separator;
    const char* expected;
};

void PrintTo(const BirthdayCase& c, std::ostream* os) {
    *os << c.dayMonth << " in " << c.clockYear << (c.separator == Separator::Slash ? " slash" : " dot");
}

class MainPanelsBirthdayTest : public MainPanelsTest, public ::testing::WithParamInterface<BirthdayCase> {};

TEST_P(MainPanelsBirthdayTest, ShowsTheDayAndMonthInTheCurrentYear) {
    const BirthdayCase c = GetParam();
    // Fixes the clock to 15 March of clockYear at 09:30 before the form is fetched.
    setNow(dateSerial(c.clockYear, 3, 15) + timeSerial(9, 30, 0));
    FrmMain& main = frmMain();
    // Zoe comes first so Ann's record is index 1; Ann's year "****" plays no part in the label.
    setReadBirthdays({BirthdayRecord{"01/01", "3", "Zoe", "1980"}, BirthdayRecord{c.dayMonth, "7", "Ann", "****"}});
    main.lstBirthdays[1].AddItem(pendingItem("Zoe", 0));
    main.lstBirthdays[1].AddItem(pendingItem("Ann", 1));
    useLocale(c.separator);

    main.lstBirthdays[1].clickItem(rowOf(main.lstBirthdays[1], "Ann"));
    EXPECT_EQ(main.lblBirthdayDate->Caption(), QString(c.expected));
    EXPECT_TRUE(dialogs().asked().empty());
}

// "12/05" keeps day-first order, "29/02" keeps its day even in the non-leap 2010 and 2100, and
// 2100 shows the two-digit year "00".
INSTANTIATE_TEST_SUITE_P(MainPanelsBirthdays, MainPanelsBirthdayTest,
                         ::testing::Values(BirthdayCase{"05/12", 2010, Separator::Slash, "Date = 05/12/10"},
                                           BirthdayCase{"05/12", 2010, Separator::Dot, "Date = 05.12.10"},
                                           BirthdayCase{"12/05", 2010, Separator::Slash, "Date = 12/05/10"},
                                           BirthdayCase{"31/12", 2031, Separator::Slash, "Date = 31/12/31"},
                                           BirthdayCase{"29/02", 2012, Separator::Slash, "Date = 29/02/12"},
                                           BirthdayCase{"29/02", 2010, Separator::Slash, "Date = 29/02/10"},
                                           BirthdayCase{"29/02", 2010, Separator::Dot, "Date = 29.02.10"},
                                           BirthdayCase{"29/02", 2100, Separator::Slash, "Date = 29/02/00"}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// The alert button and the indicators

class MainPanelsIndicatorTest : public MainPanelsTest {
protected:
    // The top bar as the alert reader leaves it with three alerts pending.
    FrmMain& withThreePending() {
        // Sets the state by hand rather than running the alert reader.
        FrmMain& main = frmMain();
        setReadAlerts({dateSerial(2010, 3, 10), dateSerial(2010, 3, 12), dateSerial(2010, 3, 14)});
        // Record indexes of the three pending alerts.
        PendingAlerts = {0, 1, 2};
        main.lstAlerts->AddItem(pendingItem("Book the hall", 0));
        main.lstAlerts->AddItem(pendingItem("Pay the gas bill", 1));
        main.lstAlerts->AddItem(pendingItem("Send the invitations", 2));
        main.cmdAlert->setCaption("3 Pending Alerts");
        main.cmdAlert->setBackColor(colors::Yellow);
        main.cmdAlert->setToolTipText("Left Click to View, Right Click to Ignore.");
        // imgAlert[2] holds the pending picture and imgAlert[1] the none picture; slot 0 is the
        // one shown.
        main.imgAlert[0].setPicture(main.imgAlert[2].Picture());
        main.imgAlert[0].setToolTipText("Alerts Exist");
        return main;
    }
};

TEST_F(MainPanelsIndicatorTest, TheNoneAndPendingPicturesDiffer) {
    FrmMain& main = frmMain();
    // A null none picture would make the samePicture checks below meaningless.
    EXPECT_FALSE(main.imgAlert[1].Picture().isNull());
    EXPECT_FALSE(samePicture(main.imgAlert[1].Picture(), main.imgAlert[2].Picture()));
    EXPECT_FALSE(samePicture(main.imgBDay[1].Picture(), main.imgBDay[2].Picture()));
}

class MainPanelsIgnoreTest : public MainPanelsIndicatorTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(MainPanelsIgnoreTest, AnyButtonButTheLeftIgnoresThePendingAlerts) {
    FrmMain& main = withThreePending();
    // Snapshots taken so the press can be shown to leave list and records untouched.
    const QStringList itemsBefore = {main.lstAlerts->List(0), main.lstAlerts->List(1), main.lstAlerts->List(2)};
    const std::vector<Date> datesBefore = readAlertFields(&AlertRecord::Day);

    // The parameter is right or middle, never left.
    pressAndRelease(*main.cmdAlert, GetParam());

    EXPECT_EQ(main.cmdAlert->Caption(), "Alerts Ignored");
    EXPECT_EQ(main.cmdAlert->BackColor(), colors::ButtonFace);
    // The indicator falls back to the none picture while the tooltips keep their pending text.
    EXPECT_TRUE(samePicture(main.imgAlert[0].Picture(), main.imgAlert[1].Picture()));
    EXPECT_FALSE(samePicture(main.imgAlert[0].Picture(), main.imgAlert[2].Picture()));
    // Only the look changes: tooltips, the list and the alerts stay.
    EXPECT_EQ(main.cmdAlert->ToolTipText(), "Left Click to View, Right Click to Ignore.");
    EXPECT_EQ(main.imgAlert[0].ToolTipText(), "Alerts Exist");
    ASSERT_EQ(main.lstAlerts->ListCount(), 3);
    EXPECT_EQ(QStringList({main.lstAlerts->List(0), main.lstAlerts->List(1), main.lstAlerts->List(2)}), itemsBefore);
    EXPECT_EQ(readAlertFields(&AlertRecord::Day), datesBefore);
    EXPECT_EQ(PendingAlerts.size(), 3u);
    EXPECT_FALSE(ShowPendingAlertsOnly);

    // The alerts are still pending: a left press afterwards opens the manager on them.
    pressAndRelease(*main.cmdAlert, Qt::LeftButton);
    EXPECT_TRUE(ShowPendingAlertsOnly);
    EXPECT_EQ(main.cmdAlert->Caption(), "Alerts Ignored");
    EXPECT_TRUE(dialogs().asked().empty());
}

// The two non-left buttons tested; the left button is covered separately.
INSTANTIATE_TEST_SUITE_P(MainPanelsButtons, MainPanelsIgnoreTest, ::testing::Values(Qt::RightButton, Qt::MiddleButton),
                         ReadableCaseName());

TEST_F(MainPanelsIndicatorTest, LeftPressWithNonePendingOpensAllAlerts) {
    FrmMain& main = frmMain();
    // Preset to true so a left press with nothing pending must clear it and open all alerts.
    ShowPendingAlertsOnly = true;
    ASSERT_TRUE(PendingAlerts.empty());
    const QString caption = main.cmdAlert->Caption();

    pressAndRelease(*main.cmdAlert, Qt::LeftButton);

    EXPECT_FALSE(ShowPendingAlertsOnly);
    // With nothing pending the caption and the none picture stay as they were.
    EXPECT_EQ(main.cmdAlert->Caption(), caption);
    EXPECT_TRUE(samePicture(main.imgAlert[0].Picture(), main.imgAlert[1].Picture()));
}

TEST_F(MainPanelsIndicatorTest, AlertIndicatorClickAlwaysOpensThePendingAlerts) {
    FrmMain& main = frmMain();
    ASSERT_TRUE(PendingAlerts.empty());
    ASSERT_FALSE(ShowPendingAlertsOnly);
    // A left click on the indicator sets the flag even though no alert is pending.
    QTest::mouseClick(main.imgAlert[0].widget(), Qt::LeftButton, Qt::NoModifier, middleOf(main.imgAlert[0]));
    EXPECT_TRUE(ShowPendingAlertsOnly);
}

// ---------------------------------------------------------------------------------------------------------
// The month's tasks

struct TaskCase {
    const char* item;
    int listYear; // the year of the month the task list shows
    // Zero marks items whose click must leave the selected date and year unchanged.
    int day;      // the selected day afterwards in March of `listYear`; 0 when the click changes nothing
};

void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << '"' << c.item << "\" of " << c.listYear;
}

class MainPanelsTaskTest : public MainPanelsTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(MainPanelsTaskTest, ANoteItemSelectsItsDay) {
    const TaskCase c = GetParam();
    FrmMain& main = frmMain();
    // The task list shows March of listYear, and the expected date is built from listYear;
    // "09/03/99" with 2099 must give 9 March 2099.
    TaskListDate = dateSerial(c.listYear, 3, 1);
    const Date before = SelectedDate;
    // The fixture starts with 15 March 2010 selected.
    ASSERT_EQ(before, dateSerial(2010, 3, 15));
    // A plain task beside the note item; the year is two digits, zero-padded, such as "10", "31"
    // or "99".
    main.lstTasks->AddItem("01/03/" + QString::number(c.listYear % 100).rightJustified(2, '0') + ": A task");
    main.lstTasks->AddItem(QString::fromLatin1(c.item));

    int row = -1;
    // Exact text match; if the text appears twice, the last row wins.
    for (int i = 0; i < main.lstTasks->ListCount(); ++i)
        if (main.lstTasks->List(i) == QString::fromLatin1(c.item)) row = i;
    ASSERT_GE(row, 0);
    main.lstTasks->clickItem(row);

    if (c.day == 0) {
        EXPECT_EQ(SelectedDate, before);
        EXPECT_EQ(SelectedYear, 2010);
    } else {
        // Selecting a day also moves day, month, year and FirstOfYear; all are checked together.
        EXPECT_EQ(SelectedDate, dateSerial(c.listYear, 3, c.day));
        // The date parts follow the new date.
        EXPECT_EQ(SelectedDay, c.day);
        EXPECT_EQ(SelectedMonth, 3);
        EXPECT_EQ(SelectedYear, c.listYear);
        EXPECT_EQ(FirstOfYear, dateSerial(c.listYear, 1, 1));
    }
    EXPECT_TRUE(dialogs().asked().empty());
}

// Only items whose text after "dd/mm/yy: " begins with "Notes" select a day. Lower-case "notes",
// "Notes" later in the text, an empty note or no date prefix change nothing.
INSTANTIATE_TEST_SUITE_P(MainPanelsItems, MainPanelsTaskTest,
                         ::testing::Values(TaskCase{"05/03/10: Notes: Dentist at nine, then the...", 2010, 5},
                                           TaskCase{"28/03/31: Notes: Spring cleaning of the gara...", 2031, 28},
                                           TaskCase{"09/03/99: Notes: Last spring of the century...", 2099, 9},
                                           TaskCase{"20/03/10: Notes about the trip", 2010, 20},
                                           TaskCase{"21/03/10: Ann's birthday", 2010, 0},
                                           TaskCase{"22/03/31: Hover: Notes", 2031, 0},
                                           TaskCase{"23/03/10: notes in lower case", 2010, 0},
                                           TaskCase{"24/03/10:", 2010, 0}, TaskCase{"Notes", 2010, 0}),
                         ReadableCaseName());

// ---------------------------------------------------------------------------------------------------------
// The to-do rows

TEST_F(MainPanelsTest, ToDoRowsStandInTwoColumnsOfFive) {
    FrmMain& main = frmMain();
    // Ten each of check boxes, number labels and text labels.
    ASSERT_TRUE(main.ToDoRowsBuilt);
    ASSERT_EQ(main.imgChkBox.count(), 10);
    ASSERT_EQ(main.lbl.count(), 10);
    ASSERT_EQ(main.lblToDo.count(), 10);
    // One pixel in twips of slack, since positions are converted between twips and pixels.
    const double tolerance = twipsPerPixelX();
    for (int r = 0; r <= 9; ++r) {
        // k is the row within its column: row 7 has k = 2, so its check box sits at left 5820 and
        // top 330 + 690 = 1020.
        const int k = r % 5;
        const bool second = r >= 5;
        SCOPED_TRACE("row " + std::to_string(r));
        // The right column is shifted 5640 twips from the left one for all three controls.
        EXPECT_NEAR(main.imgChkBox[r].Left(), second ? 5820 : 180, tolerance);
        EXPECT_NEAR(main.imgChkBox[r].Top(), 330 + 345 * k, tolerance);
        EXPECT_NEAR(main.lbl[r].Left(), second ? 6180 : 540, tolerance);
        EXPECT_NEAR(main.lbl[r].Top(), 360 + 345 * k, tolerance);
        EXPECT_NEAR(main.lblToDo[r].Left(), second ? 6420 : 780, tolerance);
        EXPECT_NEAR(main.lblToDo[r].Top(), 300 + 345 * k, tolerance);
        EXPECT_NEAR(main.imgChkBox[r].Width(), 255, tolerance);
        EXPECT_NEAR(main.imgChkBox[r].Height(), 255, tolerance);
        EXPECT_NEAR(main.lblToDo[r].Width(), 4695, tolerance);
        EXPECT_NEAR(main.lblToDo[r].Height(), 285, tolerance);
        // Numbers run 1 to 10 across both columns.
        EXPECT_EQ(main.lbl[r].Caption(), QString::number(r + 1));
        EXPECT_EQ(main.lblToDo[r].Caption(), "");
        EXPECT_TRUE(main.imgChkBox[r].Visible());
        EXPECT_TRUE(main.lbl[r].Visible());
        EXPECT_TRUE(main.lblToDo[r].Visible());
        // The rows sit in the to-do frame.
        EXPECT_EQ(main.lblToDo[r].widget()->parentWidget(), main.framToDo->widget());
    }
    // Row 5 is level with row 0, row 9 with row 4.
    EXPECT_EQ(main.lbl[5].Top(), main.lbl[0].Top());
    // Exact equality, as both rows use the same k.
    EXPECT_EQ(main.lblToDo[9].Top(), main.lblToDo[4].Top());
    EXPECT_EQ(main.imgChkBox[9].Top(), main.imgChkBox[4].Top());
}

TEST_F(MainPanelsTest, BuildingTheToDoPanelAgainMakesNoNewRowsAndEmptiesThem) {
    FrmMain& main = frmMain();
    // Counted before the rebuild so any added QLabel would show.
    const int labelsBefore = int(main.framToDo->widget()->findChildren<QLabel*>().size());
    // Kept to show that row 7's widget is reused, not replaced.
    QWidget* row7 = main.lblToDo[7].widget();
    main.lblToDo[3].setCaption("Buy milk");
    main.lblToDo[0].setCaption("Call Ann");
    main.lbl[8].setVisible(false);
    main.imgChkBox[2].setVisible(false);

    // Rebuilding must empty the captions and show again what was hidden, without creating new
    // rows.
    main.LoadToDo();

    EXPECT_EQ(main.lblToDo.count(), 10);
    EXPECT_EQ(main.lbl.count(), 10);
    EXPECT_EQ(main.imgChkBox.count(), 10);
    EXPECT_EQ(int(main.framToDo->widget()->findChildren<QLabel*>().size()), labelsBefore);
    EXPECT_EQ(main.lblToDo[7].widget(), row7);
    EXPECT_EQ(main.lblToDo[3].Caption(), "");
    EXPECT_EQ(main.lblToDo[0].Caption(), "");
    EXPECT_TRUE(main.lbl[8].Visible());
    EXPECT_TRUE(main.imgChkBox[2].Visible());
    // Row 9 keeps its right-column place and its number "10".
    EXPECT_NEAR(main.lbl[9].Left(), 6180, twipsPerPixelX());
    EXPECT_EQ(main.lbl[9].Caption(), "10");
    EXPECT_EQ(main.lblToDo[9].Top(), main.lblToDo[4].Top());
}

TEST_F(MainPanelsTest, LowerPanelFramesCarryTheirCaptions) {
    FrmMain& main = frmMain();
    EXPECT_EQ(main.framToDo->Caption(), "To Do List - Edit To Do List under \"Manage\"");
    // The start-up lists the tasks of today's month.
    EXPECT_EQ(main.framTasks->Caption(), "Defined Tasks for March");
    EXPECT_EQ(main.lstTasks->ToolTipText(), "Double Click to Open Notes");
    EXPECT_EQ(main.lblAlerts->Caption(), "Pending Alerts: Sorted by Message");
    EXPECT_EQ(main.lblBirthdays->Caption(), "Pending Birthdays: Sorted by Name");
    EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date =");
    EXPECT_EQ(main.lblBirthdayDate->Caption(), "Date =");
    // All three lists sort their items, which the sorted-row expectations above rely on.
    EXPECT_TRUE(main.lstAlerts->Sorted());
    EXPECT_TRUE(main.lstBirthdays[1].Sorted());
    EXPECT_TRUE(main.lstTasks->Sorted());
}

// ---------------------------------------------------------------------------------------------------------
// The mouse pointer over the lists

class MainPanelsPointerTest : public MainPanelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainPanelsPointerTest, MovingOverAListGivesTheWindowTheDefaultPointer) {
    FrmMain& main = frmMain();
    Control* over[] = {main.framTasks, main.lstAlerts, &main.lstBirthdays[1]};
    // 0 is the task frame, 1 the alert list, 2 the birthday list.
    Control* c = over[GetParam()];
    QWidget* target = c->widget();
    // A QListWidget receives mouse moves on its viewport, so the event goes there.
    if (auto* list = qobject_cast<QListWidget*>(target)) target = list->viewport();
    // A non-default cursor is set first so a change to the arrow can be seen.
    main.window()->setCursor(Qt::SizeHorCursor);
    ASSERT_EQ(main.window()->cursor().shape(), Qt::SizeHorCursor);

    const QPoint at(3, 3);
    // A move with no buttons at local (3, 3), with its global point mapped from the target.
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);

    EXPECT_EQ(main.window()->cursor().shape(), Qt::ArrowCursor);
}

// Covers the frame and both pending lists.
INSTANTIATE_TEST_SUITE_P(MainPanelsControls, MainPanelsPointerTest, ::testing::Values(0, 1, 2), ReadableCaseName());
