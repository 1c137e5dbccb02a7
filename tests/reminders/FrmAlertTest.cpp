/*
 * Drives the alert manager window through its controls as a person would: opening it from the main
 * window in the all or the pending view, saving new and edited alerts, checking the period and
 * date boxes, deleting, switching views, and a write that fails. AlertsFixture supplies the file
 * helpers, a clock that reads 15 March 2010, and a dialog recorder that can hold answers for
 * questions before they are asked. Each test opens the window and works its controls. It then
 * compares the bytes of Alerts.dat, the texts the dialogs showed, and shared flags such as
 * AddingNewAlert and ShowPendingAlertsOnly.
 */
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Surface.h"
#include "reminders/AlertStore.h"
#include "reminders/AlertsFixture.h"
#include "support/ReadReminders.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace platform;

namespace {
// Dialog texts are compared exactly, so each of these must match the window's message character
// for character.
const QString Updated = QStringLiteral("Alert List Updated.");
// The "\r\n" breaks are part of the question as the window shows it, so an exact comparison
// depends on them.
const QString OverWrite = QStringLiteral("You have edited an existing alert. Do you want to over-write this alert?\r\n"
                                         "Click Yes to save changes to the existing alert, No to save this as a\r\n"
                                         "new alert or Cancel to return to the alert.");
// Shown when the period box holds a number above 9999, whether on leaving the box or on saving.
const QString TooLong = QStringLiteral("An alert cannot be set greater than 9999 days.");
// Shown when the period box is empty at the moment of a save.
const QString EditThePeriod = QStringLiteral("Please edit the value of the Alert Period");
} // namespace

// Adds helpers shared by all the alert cases on top of AlertsFixture's file and window helpers.
class FrmAlertTest : public AlertsFixture {
protected:
    // Two pending alerts and one that is not, as the file holds them.
    void writeThree() {
        // The order in the file sets each row's number: Old news is 0, so the pending view lists
        // rows 1 and 2 only. Old news lies two days back and is not pending. The other two lie one
        // and four days ahead, within their periods of 3 and 7, and are pending.
        writeAlerts({line(today() - 2, 5, "Old news"), line(today() + 1, 3, "Pay the rent"),
                     line(today() + 4, 7, "Book: the hall")});
    }
    // Types into a box as a person does, over its whole text.
    static void typeInto(TextBox& box, const QString& text) {
        // Selecting the whole text first makes the keys replace it, so the box ends up holding
        // exactly `text` whatever it held before.
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
        // An empty text cannot be typed, so a Backspace over the selection clears it; that still
        // runs the box's own key handling.
        if (text.isEmpty())
            QTest::keyClick(box.widget(), Qt::Key_Backspace);
        else
            QTest::keyClicks(box.widget(), text);
    }
    // Indices of the six period options that are on. AClickOnAnOptionPutsItsNumberInTheBox gives
    // their numbers as 1, 2, 3, 5, 7 and 10.
    static std::vector<int> optionsOn(const FrmAlert& m) {
        std::vector<int> on;
        for (int i = 0; i < 6; ++i)
            if (m.optValue[i].Value()) on.push_back(i);
        return on;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Opening

TEST_F(FrmAlertTest, WithoutAlertsItOpensToAddOneOnTheSelectedDay) {
    // With no Alerts.dat the window adds an alert on the selected day, 15/03/10. The default
    // period is 7, which turns on option 4.
    FrmAlert& m = openAllAlerts();
    EXPECT_EQ(m.Caption(), "Alert Management");
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(m.lblMain->Caption(), "Adding New Alert");
    EXPECT_EQ(m.lblList->Caption(), "Active Alert List (Empty)");
    // lstAlerts 0 to 3 are parallel columns of the same rows, so all of them are empty here.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(m.lstAlerts[i].ListCount(), 0);
    EXPECT_EQ(m.txtValue->Text(), "7");
    EXPECT_EQ(optionsOn(m), std::vector<int>{4});
    EXPECT_EQ(m.txtMessage->Text(), "");
    EXPECT_EQ(m.txtDate->Text(), "15/03/10");
    EXPECT_EQ(m.cmbMonth->Text(), "March");
    EXPECT_EQ(m.cmbDay->Text(), "15");
    EXPECT_EQ(m.cmbYear->Text(), "2010");
    // The year combo runs from 2008 to 2020; a year outside it can still be typed into the date
    // box.
    EXPECT_EQ(m.cmbYear->List(0), "2008");
    EXPECT_EQ(m.cmbYear->List(m.cmbYear->ListCount() - 1), "2020");
    EXPECT_EQ(m.cmbDay->ListCount(), 31);
    EXPECT_EQ(m.cmbMonth->List(11), "December");
    EXPECT_TRUE(AddingNewAlert);
    EXPECT_EQ(AlertEditDate, dateSerial(2010, 3, 15));
    EXPECT_TRUE(dialogs().asked().empty());
}

// Old news is past and Not yet lies 30 days ahead with a period of 3, so neither alert is pending.
TEST_F(FrmAlertTest, ThePendingViewWithNonePendingAddsAndStillCountsAllAlerts) {
    writeAlerts({line(today() - 2, 5, "Old news"), line(today() + 30, 3, "Not yet")});
    // imgAlert[0] opens the manager in the pending view and sets ShowPendingAlertsOnly.
    frmMain().imgAlert[0].Click();
    FrmAlert& m = frmAlert();
    EXPECT_TRUE(ShowPendingAlertsOnly);
    EXPECT_EQ(m.lblMain->Caption(), "Adding New Alert");
    EXPECT_EQ(m.lstAlerts[1].ListCount(), 0);
    EXPECT_EQ(m.lstAlerts[2].ListCount(), 0);
    // With no pending rows the window adds, yet the caption counts every alert in the file: 2.
    EXPECT_EQ(m.lblList->Caption(), "Active Alert List: 2 Alerts");
}

TEST_F(FrmAlertTest, PendingAlertsOpenForEditingOnTheFirstOne) {
    writeThree();
    FrmMain& main = frmMain();
    // A left MouseDown on cmdAlert opens the pending view, as imgAlert[0] does.
    main.cmdAlert->MouseDown(mouse::Left, 0, 10, 10);
    FrmAlert& m = frmAlert();
    EXPECT_EQ(m.lblMain->Caption(), "Editing Existing Alert");
    EXPECT_EQ(rows(m.lstAlerts[1]),
              QStringList({formatDate(today() + 1, "dd/mm/yy"), formatDate(today() + 4, "dd/mm/yy")}));
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Pay the rent", "Book: the hall"}));
    // Column 3 holds each row's index into the file's alerts, so a pending row can be matched to
    // its line in the file.
    EXPECT_EQ(rows(m.lstAlerts[3]), QStringList({"1", "2"})) << "rows carry the alerts' own numbers";
    EXPECT_EQ(m.lblList->Caption(), "Active Alert List: 3 Alerts");
    // The first pending row is selected on opening, and its fields fill the boxes below.
    EXPECT_EQ(m.SelectedAlertRow, 0);
    EXPECT_EQ(m.lstAlerts[2].ListIndex(), 0);
    EXPECT_EQ(m.txtValue->Text(), "3");
    // A period of 3 turns on option 2, whose number is 3.
    EXPECT_EQ(optionsOn(m), std::vector<int>{2});
    EXPECT_EQ(m.txtMessage->Text(), "Pay the rent");
    // The box shows today + 1 as dd/mm/yy, and AlertEditDate holds the same day as a date serial.
    EXPECT_EQ(m.txtDate->Text(), "16/03/10");
    EXPECT_EQ(m.cmbDay->Text(), "16");
    EXPECT_EQ(AlertEditDate, dateSerial(2010, 3, 16));
    EXPECT_FALSE(AddingNewAlert);

    // A click on the other row shows that alert.
    m.lstAlerts[2].clickItem(1);
    EXPECT_EQ(m.txtMessage->Text(), "Book: the hall");
    EXPECT_EQ(m.txtValue->Text(), "7");
    EXPECT_EQ(optionsOn(m), std::vector<int>{4});
    // The combos follow the selected alert: today + 4 is the 19th.
    EXPECT_EQ(m.cmbDay->Text(), "19");
}

// ---------------------------------------------------------------------------------------------------------
// Saving

TEST_F(FrmAlertTest, ANewAlertIsWrittenReadBackAndListedInTheMainWindowAsTheManagerCloses) {
    // With auto-acknowledge on, plain messages close without an answer, while questions take the
    // answers queued with answer().
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    // Both text and index are set. Index 17 is day 18 because the day list starts at 1.
    m.cmbDay->setText("18");
    m.cmbDay->setListIndex(17);
    ASSERT_EQ(m.txtDate->Text(), "18/03/10");
    // A period of 0 matches no option, so every option ends up off.
    typeInto(*m.txtValue, "0");
    m.txtMessage->setText("Renew: passport");
    m.cmdSave[0].click();

    // A period of 0 is still stored in the file, as "0000".
    EXPECT_EQ(alertsFile(), fileOf({line(serial(2010, 3, 18), 0, "Renew: passport")}));
    EXPECT_EQ(dialogs().texts(), QStringList({Updated}));
    // Plain messages carry the program's own title.
    EXPECT_EQ(dialogs().asked()[0].title, programTitle());
    EXPECT_FALSE(AddingNewAlert);
    // After a save the window edits the alert it has just written rather than adding another.
    EXPECT_EQ(m.lblMain->Caption(), "Editing Existing Alert");
    EXPECT_EQ(m.lblList->Caption(), "Active Alert List: 1 Alerts");
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Renew: passport"}));
    EXPECT_EQ(m.txtValue->Text(), "0");
    EXPECT_TRUE(optionsOn(m).empty());
    // A period of 0 days is pending on its own day only: not today.
    FrmMain& main = frmMain();
    EXPECT_EQ(main.cmdAlert->Caption(), "No Pending Alerts");

    // The second save is an edit of the selected alert, so the over-write question comes, and Yes
    // replaces the alert in place.
    typeInto(*m.txtValue, "3");
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[0].click();
    // 18 March is 3 days after today, so a period of 3 makes it pending: the main window's caption
    // below counts it.
    EXPECT_EQ(alertsFile(), fileOf({line(serial(2010, 3, 18), 3, "Renew: passport")}));
    EXPECT_EQ(main.cmdAlert->Caption(), "1 Pending Alert") << "the indicators follow every save";
    EXPECT_EQ(main.lstAlerts->ListCount(), 0) << "the main window's list waits for the manager to close";

    // Exit unloads the window. The main window then refills its list and turns the view back to
    // all alerts.
    m.mnuFileExit->click();
    EXPECT_FALSE(frmAlertLoaded());
    ASSERT_EQ(main.lstAlerts->ListCount(), 1);
    // Each row of the main window's list begins with the message, followed by a tab.
    EXPECT_TRUE(main.lstAlerts->List(0).startsWith("Renew: passport\t"));
    EXPECT_FALSE(ShowPendingAlertsOnly);
}

// One case of the period check: the text typed, the message that refuses the save or nullptr, and
// the four-digit period stored when the save goes through.
struct PeriodCase {
    const char* name;
    const char* typed;
    const char* message; // nullptr when the save goes through
    const char* stored;
};

// Names each parameter by its case name, so a failing instance is reported by name.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.name;
}

class FrmAlertPeriodTest : public FrmAlertTest, public ::testing::WithParamInterface<PeriodCase> {};

// The Save command of the File menu (Ctrl+S) checks the period itself, without the box losing the focus first.
TEST_P(FrmAlertPeriodTest, TheSaveCommandChecksThePeriod) {
    const PeriodCase c = GetParam();
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    m.txtMessage->setText("Water the plants");
    // setText puts the text in without the key filter and without a leave of the box, so any check
    // here must come from the Save command.
    m.txtValue->setText(QString::fromLatin1(c.typed));
    m.mnuFileSave->click();
    if (c.message) {
        EXPECT_EQ(dialogs().texts(), QStringList({QString::fromLatin1(c.message)}));
        // A refused save writes no file, and the window stays in adding mode.
        EXPECT_FALSE(exists("Alerts.dat"));
        EXPECT_TRUE(AddingNewAlert);
    } else {
        EXPECT_EQ(dialogs().texts(), QStringList({Updated}));
        // The line holds the stored day, the period padded to four digits ("12" becomes "0012")
        // and the message, ended by "\r\n".
        EXPECT_EQ(alertsFile(), "40252:" + QByteArray(c.stored) + ":Water the plants\r\n");
    }
}

// The cases cover an empty box, 0, the largest accepted value 9999 and the first refused value
// 10000.
INSTANTIATE_TEST_SUITE_P(
    Periods, FrmAlertPeriodTest,
    ::testing::Values(PeriodCase{"Empty", "", "Please edit the value of the Alert Period", ""},
                      PeriodCase{"Zero", "0", nullptr, "0000"}, PeriodCase{"TwoDigits", "12", nullptr, "0012"},
                      PeriodCase{"TheLongest", "9999", nullptr, "9999"},
                      PeriodCase{"FiveDigits", "10000", "An alert cannot be set greater than 9999 days.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The shortcut is sent while the focus is still in the period box, so the check runs without the
// box ever being left.
TEST_F(FrmAlertTest, CtrlSSavesInTheManager) {
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    m.txtMessage->setText("By the keys");
    m.txtValue->SetFocus();
    // Qt delivers a window's shortcuts only while that window is active.
    QApplication::setActiveWindow(m.window());
    typeInto(*m.txtValue, "10000");
    QTest::keyClick(m.txtValue->widget(), Qt::Key_S, Qt::ControlModifier);
    // 10000 is refused and nothing is written; after the refusal the same shortcut saves 2, stored
    // as "0002".
    EXPECT_EQ(dialogs().texts(), QStringList({TooLong}));
    typeInto(*m.txtValue, "2");
    QTest::keyClick(m.txtValue->widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(alertsFile(), "40252:0002:By the keys\r\n");
}

// Each answer to the over-write question is tried in turn on the same open window.
TEST_F(FrmAlertTest, EditingAsksAtEverySaveAndEachAnswerDoesWhatItSays) {
    writeThree();
    dialogs().setAutoAcknowledge(true);
    const QByteArray before = alertsFile();
    frmMain().cmdAlert->MouseDown(mouse::Left, 0, 10, 10);
    FrmAlert& m = frmAlert();

    // Cancel: nothing changes, and "Save and Exit" keeps the window.
    dialogs().answer(MsgResult::Cancel);
    // cmdSave[1] is Save and Exit and cmdSave[0] is Save; after Cancel, even Save and Exit leaves
    // the window open.
    m.cmdSave[1].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite}));
    EXPECT_EQ(dialogs().asked()[0].title, "Existing Alert has been Changed");
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(alertsFile(), before);
    EXPECT_TRUE(frmAlertLoaded());

    // No: the old alert stays and the fields are saved as a second one.
    dialogs().clear();
    m.txtMessage->setText("Pay the rent again");
    dialogs().answer(MsgResult::No);
    m.cmdSave[0].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite, Updated}));
    // The new alert goes in after the alert of the same day, not at the end of the file.
    EXPECT_EQ(alertsFile(),
              fileOf({line(today() - 2, 5, "Old news"), line(today() + 1, 3, "Pay the rent"),
                      line(today() + 1, 3, "Pay the rent again"), line(today() + 4, 7, "Book: the hall")}));

    // Yes: the selected alert (the first pending one again) is replaced.
    dialogs().clear();
    // After the No save the refill selected the first pending row again, so the boxes show Pay the
    // rent.
    ASSERT_EQ(m.txtMessage->Text(), "Pay the rent");
    m.txtMessage->setText("Rent paid?");
    typeInto(*m.txtValue, "10");
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[1].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite, Updated}));
    // The replaced alert leaves its place and is written after the other alert of the same day, so
    // the two today + 1 lines swap order.
    EXPECT_EQ(alertsFile(), fileOf({line(today() - 2, 5, "Old news"), line(today() + 1, 3, "Pay the rent again"),
                                    line(today() + 1, 10, "Rent paid?"), line(today() + 4, 7, "Book: the hall")}));
    EXPECT_FALSE(frmAlertLoaded()) << "Save and Exit closes after a save";
    // The main window lists 3 of the 4 alerts: all but the past Old news.
    EXPECT_EQ(frmMain().lstAlerts->ListCount(), 3);
}

// After No, a period message stops the save; the next one adds without asking again.
TEST_F(FrmAlertTest, NoFollowedByAPeriodMessageLeavesTheWindowAdding) {
    writeThree();
    dialogs().setAutoAcknowledge(true);
    frmMain().cmdAlert->MouseDown(mouse::Left, 0, 10, 10);
    FrmAlert& m = frmAlert();
    // 12345 is above 9999, so the period check refuses it after the question.
    typeInto(*m.txtValue, "12345");
    dialogs().answer(MsgResult::No);
    // No turns the window to adding before the period check refuses the save, so AddingNewAlert
    // stays true afterwards.
    m.cmdSave[1].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite, TooLong}));
    EXPECT_TRUE(frmAlertLoaded());
    EXPECT_TRUE(AddingNewAlert);
    dialogs().clear();
    typeInto(*m.txtValue, "1");
    // Because the window now adds, this save asks no question and appends a fourth alert.
    m.cmdSave[0].click();
    EXPECT_EQ(dialogs().texts(), QStringList({Updated}));
    EXPECT_EQ(AlertRecords.size(), 4u);
}

// A line end typed into the message would split the alert's line in two.
TEST_F(FrmAlertTest, ALineEndInTheMessageIsSavedAsOneSpace) {
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    // A line end inside the message would end the alert's line in the file, so the save replaces
    // the "\r\n" pair with one space.
    m.txtMessage->setText("First line\r\nsecond line");
    m.cmdSave[0].click();
    EXPECT_EQ(alertsFile(), "40252:0007:First line second line\r\n");
    // The message reads back as one field, which shows that the file still holds one line per
    // alert.
    EXPECT_EQ(readAlertFields(&AlertRecord::Message), std::vector<QString>{"First line second line"});
}

// ---------------------------------------------------------------------------------------------------------
// The date box

struct DateCase {
    // One case of the date check: the text typed, the message or nullptr, and the day the save
    // must store.
    const char* name;
    const char* typed;
    const char* message; // nullptr when the save goes through
    int year, month, day;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class FrmAlertDateTest : public FrmAlertTest, public ::testing::WithParamInterface<DateCase> {};

// The date is checked before anything else: no over-write question for a day that does not exist.
TEST_P(FrmAlertDateTest, TheTypedDateIsCheckedFirst) {
    const DateCase c = GetParam();
    // The date check runs on an edit of the first pending alert, to show that it comes before the
    // over-write question.
    writeThree();
    const QByteArray before = alertsFile();
    dialogs().setAutoAcknowledge(true);
    frmMain().cmdAlert->MouseDown(mouse::Left, 0, 10, 10);
    FrmAlert& m = frmAlert();
    // The text is set without leaving the box, so only the save checks it.
    m.txtDate->setText(QString::fromLatin1(c.typed));
    if (c.message) {
        // A refused date shows its message alone, with no over-write question before it.
        m.cmdSave[1].click();
        EXPECT_EQ(dialogs().texts(), QStringList({QString::fromLatin1(c.message)}));
        EXPECT_EQ(alertsFile(), before);
        EXPECT_TRUE(frmAlertLoaded());
        EXPECT_FALSE(AddingNewAlert);
        return;
    }
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[0].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite, Updated}));
    // The saved line carries the typed day's serial and keeps the alert's period of 3 and its
    // message.
    EXPECT_TRUE(alertsFile().contains(line(serial(c.year, c.month, c.day), 3, "Pay the rent").toLatin1() + "\r\n"));
}

// The cases cover a day the month lacks, letters, empty text, each side of the two accepted
// bounds, and the bounds themselves. A four-digit year is taken as typed; the two-digit 28 becomes
// 2028.
INSTANTIATE_TEST_SUITE_P(
    Dates, FrmAlertDateTest,
    ::testing::Values(DateCase{"NoSuchDay", "31/04/10", "Invalid Date", 0, 0, 0},
                      DateCase{"Letters", "soon", "Invalid Date", 0, 0, 0},
                      DateCase{"Empty", "", "Invalid Date", 0, 0, 0},
                      DateCase{"BeforeTheFirstKey", "17/05/1927",
                               "The alert date must lie between 18/05/1927 and 13/10/2173.", 0, 0, 0},
                      DateCase{"AfterTheLastKey", "14/10/2173",
                               "The alert date must lie between 18/05/1927 and 13/10/2173.", 0, 0, 0},
                      DateCase{"TheFirstKey", "18/05/1927", nullptr, 1927, 5, 18},
                      DateCase{"TheLastKey", "13/10/2173", nullptr, 2173, 10, 13},
                      DateCase{"FourDigitsAsTyped", "01/06/1928", nullptr, 1928, 6, 1},
                      DateCase{"TwoDigitsThroughTheWindow", "01/06/28", nullptr, 2028, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The box shows two-digit years; an alert the window filled in keeps its own century.
TEST_F(FrmAlertTest, AnAlertBeyond2029KeepsItsCenturyWhenSavedAgain) {
    // The box shows only two digits, 35; the century must come from the alert itself rather than
    // from those digits.
    const int far = serial(2035, 7, 4);
    writeAlerts({line(far, 7, "Far ahead")});
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    m.lstAlerts[2].clickItem(0);
    ASSERT_EQ(m.txtDate->Text(), "04/07/35");
    EXPECT_EQ(m.cmbYear->Text(), "2035");
    m.txtMessage->setText("Still far ahead");
    // Leaving the box on its unchanged text must not turn the day into another century.
    m.txtDate->LostFocus();
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[0].click();
    EXPECT_EQ(alertsFile(), fileOf({line(far, 7, "Still far ahead")}));
    EXPECT_EQ(m.cmbYear->Text(), "2035");
}

TEST_F(FrmAlertTest, TheDateFieldsFollowEachOther) {
    FrmAlert& m = openAllAlerts();
    // A pick in a combo writes the day the three name into the box; a day that does not exist changes nothing.
    m.cmbMonth->setListIndex(1);
    EXPECT_EQ(m.txtDate->Text(), "15/02/10");
    // Index 29 is day 30, which February 2010 lacks, so the box keeps its day.
    m.cmbDay->setListIndex(29);
    EXPECT_EQ(m.txtDate->Text(), "15/02/10") << "30 February";
    // 2012 is a leap year, so index 28, day 29, is accepted.
    m.cmbYear->setText("2012");
    m.cmbDay->setListIndex(28);
    EXPECT_EQ(m.txtDate->Text(), "29/02/12");
    // Leaving the box rewrites a date it reads and sets the combos from it.
    m.txtDate->setText("3/4/2031");
    m.txtDate->LostFocus();
    EXPECT_EQ(m.txtDate->Text(), "03/04/31");
    EXPECT_EQ(m.cmbMonth->Text(), "April");
    EXPECT_EQ(m.cmbDay->Text(), "03");
    EXPECT_EQ(m.cmbYear->Text(), "2031");
    // A text that is no date stays for the person to mend, and the combos keep their day.
    m.txtDate->setText("3/4/20x1");
    m.txtDate->LostFocus();
    EXPECT_EQ(m.txtDate->Text(), "3/4/20x1");
    EXPECT_EQ(m.cmbMonth->Text(), "April");
    EXPECT_EQ(m.cmbYear->Text(), "2031");
    EXPECT_TRUE(dialogs().asked().empty());
}

// ---------------------------------------------------------------------------------------------------------
// The period box and its options

TEST_F(FrmAlertTest, ThePeriodBoxTakesDigitsOnlyTypedOrPasted) {
    FrmAlert& m = openAllAlerts();
    // The key filter drops letters, signs and spaces: "1a2-3 " leaves "123".
    typeInto(*m.txtValue, "1a2-3 ");
    EXPECT_EQ(m.txtValue->Text(), "123");
    QTest::keyClick(m.txtValue->widget(), Qt::Key_Backspace);
    EXPECT_EQ(m.txtValue->Text(), "12");
    // A paste goes through the same filter: "4 days, 5" leaves "45".
    QApplication::clipboard()->setText("4 days, 5");
    m.txtValue->lineEdit()->selectAll();
    m.txtValue->lineEdit()->paste();
    EXPECT_EQ(m.txtValue->Text(), "45");
}

// The text typed into the period box and the index of the option that should be on, or -1 for
// none.
struct OptionCase {
    const char* name;
    const char* value;
    int on; // -1 for none
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

class FrmAlertOptionTest : public FrmAlertTest, public ::testing::WithParamInterface<OptionCase> {};

// Only the exact numbers 1, 2, 3, 5, 7 and 10 turn an option on. "07" does not, and the box keeps
// the text as typed.
TEST_P(FrmAlertOptionTest, TheOptionsFollowThePeriodBox) {
    const OptionCase c = GetParam();
    FrmAlert& m = openAllAlerts();
    typeInto(*m.txtValue, QString::fromLatin1(c.value));
    EXPECT_EQ(optionsOn(m), c.on < 0 ? std::vector<int>{} : std::vector<int>{c.on});
    EXPECT_EQ(m.txtValue->Text(), QString::fromLatin1(c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, FrmAlertOptionTest,
                         ::testing::Values(OptionCase{"One", "1", 0}, OptionCase{"Three", "3", 2},
                                           OptionCase{"Seven", "7", 4}, OptionCase{"Ten", "10", 5},
                                           OptionCase{"Four", "4", -1}, OptionCase{"LeadingZero", "07", -1},
                                           OptionCase{"Hundred", "100", -1}, OptionCase{"Empty", "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmAlertTest, AClickOnAnOptionPutsItsNumberInTheBox) {
    FrmAlert& m = openAllAlerts();
    // The number each option writes, indexed as optValue.
    const char* numbers[] = {"1", "2", "3", "5", "7", "10"};
    // The order 5, 0, 3 shows that each click turns the option clicked before it off.
    for (int i : {5, 0, 3}) {
        QTest::mouseClick(m.optValue[i].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        EXPECT_EQ(m.txtValue->Text(), numbers[i]);
        EXPECT_EQ(optionsOn(m), std::vector<int>{i});
    }
    // A second click on the option that is on keeps it on.
    QTest::mouseClick(m.optValue[3].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_EQ(optionsOn(m), std::vector<int>{3});
}

TEST_F(FrmAlertTest, LeavingAnOverlongPeriodSaysSoOnceAndKeepsTheFocus) {
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    QApplication::setActiveWindow(m.window());
    m.txtValue->SetFocus();
    // Focus changes arrive as events, so the box is waited on until it really holds the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.txtValue->widget()->hasFocus(); }, 2000));
    typeInto(*m.txtValue, "123456");
    m.txtMessage->SetFocus();
    // The box takes the focus back once the move to the message box has finished; where the wait runs out, the
    // checks below say what is missing.
    (void)QTest::qWaitFor([&] { return !dialogs().asked().empty() && m.txtValue->widget()->hasFocus(); }, 2000);
    EXPECT_EQ(dialogs().texts(), QStringList({TooLong}));
    // All six digits are selected when the box takes the focus back, so the next keys replace
    // them.
    EXPECT_EQ(m.txtValue->SelLength(), 6);
    EXPECT_TRUE(m.txtValue->widget()->hasFocus());
    // Closing the window is no leave of the box.
    dialogs().clear();
    // Closing the window shows no period message even though the box still holds 123456.
    m.mnuFileExit->click();
    EXPECT_FALSE(frmAlertLoaded());
    EXPECT_TRUE(dialogs().asked().empty());
}

// ---------------------------------------------------------------------------------------------------------
// The keyboard alone

// A person who types the period, tabs on to the message, types it and tabs on to the buttons: Tab leaves the
// period box, types nothing into the message, and "Save and Exit" is reached and saves the message as typed.
TEST_F(FrmAlertTest, TabWalksFromThePeriodThroughTheMessageToTheButtonsAndTypesNothing) {
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    QApplication::setActiveWindow(m.window());
    // A window that cannot be activated gets no focus or Tab events, so the rest would prove
    // nothing.
    if (!QTest::qWaitForWindowActive(m.window())) GTEST_SKIP() << "this platform cannot activate a window";
    // Processing events after each Tab lets the focus move, and any handler it triggers, finish
    // before the next check.
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    m.txtValue->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), m.txtValue->widget());
    typeInto(*m.txtValue, "7");
    tab();
    EXPECT_NE(QApplication::focusWidget(), m.txtValue->widget()) << "Tab walks on from the period";
    EXPECT_EQ(m.txtValue->Text(), "7");

    // Up to eight Tabs cross the date controls to the message box; the order among them is left
    // open.
    for (int i = 0; i < 8 && QApplication::focusWidget() != m.txtMessage->widget(); ++i)
        tab();
    ASSERT_EQ(QApplication::focusWidget(), m.txtMessage->widget()) << "Tab reaches the message";
    QTest::keyClicks(m.txtMessage->widget(), QStringLiteral("Pay the rent"));
    tab();
    // After the message box the Tab order runs Delete, Save, then Save and Exit.
    EXPECT_EQ(QApplication::focusWidget(), m.cmdDelete->widget());
    tab();
    EXPECT_EQ(QApplication::focusWidget(), m.cmdSave[0].widget());
    tab();
    ASSERT_EQ(QApplication::focusWidget(), m.cmdSave[1].widget());
    EXPECT_EQ(m.txtMessage->Text(), "Pay the rent");

    // Space presses the focused button, as a keyboard user would.
    QTest::keyClick(m.cmdSave[1].widget(), Qt::Key_Space);
    // The new alert is saved on today with period 7 and the message as typed, and the window
    // closes.
    EXPECT_EQ(alertsFile(), fileOf({line(today(), 7, "Pay the rent")}));
    EXPECT_EQ(dialogs().texts(), QStringList({Updated}));
    EXPECT_FALSE(frmAlertLoaded());
}

// ---------------------------------------------------------------------------------------------------------
// Deleting

TEST_F(FrmAlertTest, DeleteWithoutASelectedRowChangesNothing) {
    writeThree();
    const QByteArray before = alertsFile();
    FrmAlert& m = openAllAlerts();
    // New clears the selection: SelectedAlertRow becomes -1 and the window adds.
    m.mnuFileNew->click();
    EXPECT_EQ(m.lblMain->Caption(), "Adding New Alert");
    EXPECT_EQ(m.SelectedAlertRow, -1);
    // With no selected row, Delete changes neither the file nor the lists, and shows no dialog.
    m.cmdDelete->click();
    EXPECT_EQ(alertsFile(), before);
    EXPECT_EQ(m.lstAlerts[0].ListCount(), 3);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(FrmAlertTest, DeletingTheSelectedAlertsRemovesThemToTheLastWhichDeletesTheFile) {
    writeThree();
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    // Row 1 is Pay the rent; once it is gone, only Book: the hall is still pending.
    m.lstAlerts[2].clickItem(1);
    m.cmdDelete->click();
    EXPECT_EQ(alertsFile(), fileOf({line(today() - 2, 5, "Old news"), line(today() + 4, 7, "Book: the hall")}));
    EXPECT_EQ(frmMain().cmdAlert->Caption(), "1 Pending Alert");
    // Row 0 is now Old news; deleting it leaves Book: the hall alone at row 0.
    m.lstAlerts[2].clickItem(0);
    m.cmdDelete->click();
    m.lstAlerts[2].clickItem(0);
    dialogs().clear();
    // Deleting the last alert removes Alerts.dat rather than leaving it empty, and the window
    // turns to adding.
    m.cmdDelete->click();
    EXPECT_FALSE(exists("Alerts.dat"));
    EXPECT_TRUE(dialogs().asked().empty()) << "an empty list confirms nothing";
    EXPECT_EQ(m.lblMain->Caption(), "Adding New Alert");
    EXPECT_EQ(m.lblList->Caption(), "Active Alert List (Empty)");
    EXPECT_EQ(frmMain().cmdAlert->Caption(), "No Pending Alerts");
}

TEST_F(FrmAlertTest, DeleteExpiredKeepsTodaysAlertAndConfirmsEvenWhenNothingWent) {
    // The alerts are a year back, yesterday, today and tomorrow; the first has period 1 and the
    // others 0.
    writeAlerts({line(today() - 400, 1, "Last year"), line(today() - 1, 0, "Yesterday"), line(today(), 0, "Today"),
                 line(today() + 1, 0, "Tomorrow")});
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    // Old alerts are those dated before today, whatever their period; today's alert stays.
    m.mnuOptDeleteOldAlerts->click();
    EXPECT_EQ(alertsFile(), fileOf({line(today(), 0, "Today"), line(today() + 1, 0, "Tomorrow")}));
    // A second run removes nothing yet still shows "Alert List Updated.", as the texts below
    // check.
    m.mnuOptDeleteOldAlerts->click();
    EXPECT_EQ(dialogs().texts(), QStringList({Updated, Updated}));
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Today", "Tomorrow"}));
}

// ---------------------------------------------------------------------------------------------------------
// Views and columns

TEST_F(FrmAlertTest, ByDateWhileTypingANewAlertSwitchesToEditingTheFirstRow) {
    writeThree();
    FrmAlert& m = openAllAlerts();
    // Text half typed for a new alert is dropped when By Date selects the first row for editing.
    m.mnuFileNew->click();
    m.txtMessage->setText("Half typed");
    // By Date shows the date column, lstAlerts[1], and hides the message column, lstAlerts[2].
    m.mnuSortDate->click();
    EXPECT_FALSE(m.lstAlerts[2].Visible());
    EXPECT_TRUE(m.lstAlerts[1].Visible());
    EXPECT_EQ(m.lstAlerts[1].ListIndex(), 0);
    EXPECT_EQ(m.txtMessage->Text(), "Old news");
    EXPECT_EQ(m.lblMain->Caption(), "Editing Existing Alert");
    EXPECT_FALSE(AddingNewAlert);
    m.mnuSortMessage->click();
    EXPECT_TRUE(m.lstAlerts[2].Visible());
    EXPECT_FALSE(m.lstAlerts[1].Visible());
    // Switching back shows the messages in file order; neither view sorts the rows.
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Old news", "Pay the rent", "Book: the hall"})) << "no sorting";
}

TEST_F(FrmAlertTest, TheColumnsOfAnEmptyListOnlySwapPlaces) {
    FrmAlert& m = openAllAlerts();
    // With no rows there is nothing to select, so the window stays in adding mode and asks
    // nothing.
    m.mnuSortDate->click();
    EXPECT_TRUE(m.lstAlerts[1].Visible());
    EXPECT_FALSE(m.lstAlerts[2].Visible());
    EXPECT_TRUE(AddingNewAlert);
    EXPECT_EQ(m.lblMain->Caption(), "Adding New Alert");
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(FrmAlertTest, TheViewMenuListsAllOrThePendingAlerts) {
    writeThree();
    FrmAlert& m = openAllAlerts();
    // The all view lists rows 0, 1 and 2; the pending view leaves out row 0, Old news.
    EXPECT_EQ(rows(m.lstAlerts[3]), QStringList({"0", "1", "2"}));
    m.mnuViewPending->click();
    EXPECT_TRUE(ShowPendingAlertsOnly);
    EXPECT_EQ(rows(m.lstAlerts[3]), QStringList({"1", "2"}));
    m.mnuViewAll->click();
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Old news", "Pay the rent", "Book: the hall"}));
}

// An opener reaching the open window only brings it forward; Save still acts on the row shown as selected.
TEST_F(FrmAlertTest, AnOpenerOnAnOpenWindowChangesOnlyWhatItsNextCommandReads) {
    writeThree();
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    // Row 2, Book: the hall, is selected before the opener runs.
    m.lstAlerts[2].clickItem(2);
    // The opener sets ShowPendingAlertsOnly on the open window but does not refill its lists.
    frmMain().imgAlert[0].Click();
    EXPECT_TRUE(ShowPendingAlertsOnly);
    EXPECT_EQ(rows(m.lstAlerts[3]), QStringList({"0", "1", "2"})) << "the lists stay as they were";
    m.txtMessage->setText("Book the big hall");
    dialogs().answer(MsgResult::Yes);
    // Yes replaces the alert still selected, row 2, even though the flags now name the pending
    // view.
    m.cmdSave[0].click();
    EXPECT_EQ(alertsFile(), fileOf({line(today() - 2, 5, "Old news"), line(today() + 1, 3, "Pay the rent"),
                                    line(today() + 4, 7, "Book the big hall")}));
    EXPECT_EQ(rows(m.lstAlerts[3]), QStringList({"1", "2"})) << "the refill uses the view the opener set";

    // "Set Alert for Selected Date": the next save adds a new alert on the day the box shows.
    SelectedDate = dateSerial(2010, 4, 1);
    frmMain().mnuOptDateSetAlert->click();
    EXPECT_EQ(m.lblMain->Caption(), "Editing Existing Alert");
    m.txtMessage->setText("Added");
    m.cmdSave[0].click();
    // The save added a fourth alert, which shows that the menu's choice of adding held.
    EXPECT_EQ(AlertRecords.size(), 4u);
    EXPECT_EQ(AlertEditDate, dateSerial(2010, 3, 16)) << "the refill in editing mode took its first row's day";
    // After Exit the menu opens a new window, which shows the day kept from SelectedDate.
    m.mnuFileExit->click();

    // The day persists between openings while adding.
    frmMain().mnuOptDateSetAlert->click();
    EXPECT_EQ(frmAlert().txtDate->Text(), "01/04/10");
}

// ---------------------------------------------------------------------------------------------------------
// A write that fails

TEST_F(FrmAlertTest, AFailedWriteKeepsTheOldFileAndWhatWasTyped) {
    writeThree();
    const QByteArray before = alertsFile();
    // A read-only Alerts.dat makes the next write fail.
    QFile::setPermissions(path("Alerts.dat"), QFile::ReadOwner | QFile::ReadUser);
    dialogs().setAutoAcknowledge(true);
    FrmAlert& m = openAllAlerts();
    m.lstAlerts[2].clickItem(1);
    m.txtMessage->setText("Pay the rent by Friday");
    typeInto(*m.txtValue, "2");
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[1].click();

    // Two dialogs are expected: the over-write question and then the error report; on a failure
    // their texts are printed.
    ASSERT_EQ(dialogs().asked().size(), 2u) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs().asked()[1].title, "Program Error");
    EXPECT_TRUE(dialogs().asked()[1].text.contains("An error occurred in SaveAlerts."));
    EXPECT_FALSE(dialogs().texts().contains(Updated));
    EXPECT_EQ(alertsFile(), before);
    // Save and Exit keeps the window open when the save fails, and the typed fields and the rows
    // stay as they were.
    EXPECT_TRUE(frmAlertLoaded()) << "Save and Exit stays open";
    EXPECT_EQ(m.txtMessage->Text(), "Pay the rent by Friday");
    EXPECT_EQ(m.txtValue->Text(), "2");
    EXPECT_FALSE(AddingNewAlert);
    EXPECT_EQ(rows(m.lstAlerts[2]), QStringList({"Old news", "Pay the rent", "Book: the hall"}));

    // Once the file can be written, the same save replaces the same alert.
    QFile::setPermissions(path("Alerts.dat"), QFile::ReadOwner | QFile::WriteOwner);
    dialogs().clear();
    dialogs().answer(MsgResult::Yes);
    m.cmdSave[0].click();
    EXPECT_EQ(dialogs().texts(), QStringList({OverWrite, Updated}));
    EXPECT_EQ(alertsFile(), fileOf({line(today() - 2, 5, "Old news"), line(today() + 1, 2, "Pay the rent by Friday"),
                                    line(today() + 4, 7, "Book: the hall")}));
}
