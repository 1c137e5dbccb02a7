/*
 * Tests read Alerts.dat through AlertsFixture, whose clock is fixed. Each line holds a five-digit
 * day serial, a four-digit period and a message, separated by colons. Building the main window
 * reads the file into AlertRecords, works out PendingAlerts as indexes into it, and sets the alert
 * button, the picture and the pending list. The cases check which days count as pending, how the
 * indicators read, and how records are sorted and numbered. They also check how damaged lines are
 * reported and later mended through the alert manager, and that deleting old alerts writes high
 * bytes back unchanged.
 */
#include "reminders/AlertStore.h"
#include "base/ShellState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Surface.h"
#include "reminders/AlertsFixture.h"
#include "support/ReadReminders.h"

#include <QFile>

using namespace platform;

class AlertStoreTest : public AlertsFixture {};

// ---------------------------------------------------------------------------------------------------------
// Which alerts are pending

struct PendingCase {
    const char* name;
    // The alert's day as an offset from the fixture's today.
    int daysFromToday;
    // The number of days before the alert's day from which it counts as pending.
    int period;
    bool pending;
};

void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

class AlertPendingTest : public AlertStoreTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(AlertPendingTest, AnAlertIsPendingFromItsPeriodBeforeItsDayToTheDayItself) {
    const PendingCase c = GetParam();
    writeAlerts({line(today() + c.daysFromToday, c.period, "The one alert")});
    frmMain();
    ASSERT_EQ(AlertRecords.size(), 1u);
    // PendingAlerts holds indexes into AlertRecords, so the lone record is index 0.
    EXPECT_EQ(PendingAlerts, c.pending ? std::vector<size_t>{0} : std::vector<size_t>{});
    EXPECT_EQ(frmMain().lstAlerts->ListCount(), c.pending ? 1 : 0);
}

// Pending runs from the day minus the period up to the day itself. Seven days ahead with period 7
// is pending; eight ahead is not. Yesterday is not pending even with period 9999.
INSTANTIATE_TEST_SUITE_P(Days, AlertPendingTest,
                         ::testing::Values(PendingCase{"TodayWithPeriod0", 0, 0, true},
                                           PendingCase{"TodayWithPeriod7", 0, 7, true},
                                           PendingCase{"TomorrowWithPeriod0", 1, 0, false},
                                           PendingCase{"LastDayOfThePeriod", 7, 7, true},
                                           PendingCase{"DayAfterThePeriod", 8, 7, false},
                                           PendingCase{"YesterdayWithTheLongestPeriod", -1, 9999, false},
                                           PendingCase{"FarAheadWithTheLongestPeriod", 9999, 9999, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertStoreTest, PendingFollowsTheClockAtEachReadNotTheStartUpDay) {
    writeAlerts({line(today(), 0, "Today only")});
    frmMain();
    ASSERT_EQ(PendingAlerts.size(), 1u);
    // The program is left running past midnight; the start-up day stays the day it started.
    setNow(dateSerial(2010, 3, 16) + timeSerial(0, 5, 0));
    EXPECT_EQ(PendingAlerts.size(), 1u) << "nothing is worked out again until the next read";
    // Only an explicit read works out pending again, now against the moved clock, so the day-0
    // alert drops out.
    ReadAlerts();
    EXPECT_TRUE(PendingAlerts.empty());
    // TodaysDate still holds the start-up day after the read, even though pending followed the
    // clock.
    EXPECT_EQ(int(TodaysDate), today());
}

// ---------------------------------------------------------------------------------------------------------
// The main window's indicators and pending list

struct IndicatorCase {
    const char* name;
    int pending;
    const char* caption;
};

void PrintTo(const IndicatorCase& c, std::ostream* os) {
    *os << c.name;
}

class AlertIndicatorTest : public AlertStoreTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(AlertIndicatorTest, TheButtonAndPictureSayHowManyArePending) {
    const IndicatorCase c = GetParam();
    // An expired alert, three days past with period 10, is in every case's file. So a count of
    // zero means none is pending, not that the file is empty.
    QStringList lines = {line(today() - 3, 10, "Long gone")};
    for (int i = 0; i < c.pending; ++i)
        lines << line(today() + i, 5, "Pending " + QString::number(i));
    writeAlerts(lines);
    FrmMain& main = frmMain();
    EXPECT_EQ(main.cmdAlert->Caption(), QString(c.caption));
    if (c.pending > 0) {
        EXPECT_EQ(main.cmdAlert->BackColor(), rgb(255, 255, 0));
        EXPECT_EQ(main.cmdAlert->ToolTipText(), "Left Click to View, Right Click to Ignore.");
        // The main picture must match imgAlert[2] when any alert is pending and imgAlert[1]
        // otherwise.
        EXPECT_TRUE(samePicture(main.imgAlert[0].Picture(), main.imgAlert[2].Picture()));
        EXPECT_EQ(main.imgAlert[0].ToolTipText(), "Alerts Exist");
    } else {
        EXPECT_EQ(main.cmdAlert->BackColor(), colors::ButtonFace);
        EXPECT_EQ(main.cmdAlert->ToolTipText(), "Left Click to view all Alerts.");
        EXPECT_TRUE(samePicture(main.imgAlert[0].Picture(), main.imgAlert[1].Picture()));
        EXPECT_EQ(main.imgAlert[0].ToolTipText(), "No Alerts Exist");
    }
    EXPECT_TRUE(dialogs().asked().empty());
}

// The caption's noun is singular only for a count of one.
INSTANTIATE_TEST_SUITE_P(Counts, AlertIndicatorTest,
                         ::testing::Values(IndicatorCase{"NonePending", 0, "No Pending Alerts"},
                                           IndicatorCase{"OnePending", 1, "1 Pending Alert"},
                                           IndicatorCase{"TwoPending", 2, "2 Pending Alerts"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file and an empty one both mean no alerts; the start-up's reading replaces the design tips.
TEST_F(AlertStoreTest, MissingAndEmptyFilesBothMeanNoAlerts) {
    // The first pass has no file; the second writes an empty one. destroyAllForms makes each pass
    // build the main window and read again.
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "no file");
        destroyAllForms();
        if (empty) writeAlerts({});
        FrmMain& main = frmMain();
        EXPECT_TRUE(AlertRecords.empty());
        EXPECT_TRUE(PendingAlerts.empty());
        EXPECT_EQ(main.cmdAlert->Caption(), "No Pending Alerts");
        EXPECT_EQ(main.cmdAlert->BackColor(), colors::ButtonFace);
        EXPECT_EQ(main.cmdAlert->ToolTipText(), "Left Click to view all Alerts.");
        EXPECT_EQ(main.imgAlert[0].ToolTipText(), "No Alerts Exist");
        EXPECT_EQ(main.lstAlerts->ListCount(), 0);
        EXPECT_FALSE(frmAlertLoaded()) << "reading no alerts leaves the manager alone";
    }
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(AlertStoreTest, ThePendingListIsInMessageOrderAndEachItemNamesItsOwnAlert) {
    const QString odd = QStringLiteral("Lunch ") + chr(224) + QStringLiteral(" 12: bring the map");
    writeAlerts({line(today(), 3, "b is for bread"), line(today() + 1, 3, "A is for apples"), line(today() + 2, 3, odd),
                 line(today() - 1, 3, "Already past")});
    FrmMain& main = frmMain();
    ASSERT_EQ(main.lstAlerts->ListCount(), 3);
    // The order ignores letter case: by character code 'L' would come before 'b', yet "Lunch..."
    // comes last. "Already past" is not pending and is left out.
    const QStringList shown = {"A is for apples", "b is for bread", odd};
    // The day offsets of the alerts behind the three shown rows, in shown order.
    const int days[] = {1, 0, 2};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(main.lstAlerts->List(row).startsWith(shown[row] + QString(5, '\t') + chr(224)));
        // Clicking shows the clicked alert's own date, so each item maps to its record and not
        // just its row.
        main.lstAlerts->clickItem(row);
        EXPECT_EQ(main.lblAlertDate->Caption(), "Alert Date = " + formatDate(today() + days[row], "dd/mm/yy"));
    }
    EXPECT_EQ(readAlertFields(&AlertRecord::Message).at(3), odd) << "a message holding ':' is read whole";
}

// Numbers are positions in the manager's order, whatever order another program wrote the file in.
TEST_F(AlertStoreTest, AnUnsortedFileIsNumberedInTheManagersOrder) {
    writeAlerts({line(today() + 9, 1, "zebra"), line(today() + 2, 7, "Wash the car"),
                 line(today() + 2, 7, "wash the car"), line(today() + 2, 10, "apples")});
    frmMain();
    ASSERT_EQ(AlertRecords.size(), 4u);
    // Records sort by day, then period, then message. The +2 alerts with period 7 come before
    // "apples" with period 10, and "Wash" stays ahead of "wash".
    const QStringList expected = {line(today() + 2, 7, "Wash the car"), line(today() + 2, 7, "wash the car"),
                                  line(today() + 2, 10, "apples"), line(today() + 9, 1, "zebra")};
    EXPECT_EQ(alertLines(), expected);
    EXPECT_EQ(readAlertFields(&AlertRecord::Period), (std::vector<int16_t>{7, 7, 10, 1}));
    EXPECT_EQ(readAlertFields(&AlertRecord::Message).at(3), "zebra");
    EXPECT_EQ(int(readAlertFields(&AlertRecord::Day).at(3)), today() + 9);

    FrmAlert& manager = openAllAlerts();
    EXPECT_EQ(rows(manager.lstAlerts[0]), expected);
    // lstAlerts[3] holds each row's record number, which is its position in sorted order.
    EXPECT_EQ(rows(manager.lstAlerts[3]), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(rows(manager.lstAlerts[2]), QStringList({"Wash the car", "wash the car", "apples", "zebra"}));
}

// ---------------------------------------------------------------------------------------------------------
// Damaged files

enum class Mend { Nothing, DeleteDamagedRow, SaveANewAlert, DeleteFirstRow };

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    int errorNumber; // 0 when the file reads
    int lines;       // the lines kept in AlertRecords
    // What the manager does before the final read, which must then report nothing.
    Mend mend;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// n well-formed lines, all with the same day and period and a numbered message.
QByteArray manyLines(int n) {
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "45000:0001:Alert " + QByteArray::number(i) + "\r\n";
    return bytes;
}

class AlertDamagedFileTest : public AlertStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(AlertDamagedFileTest, ReportsAndLeavesAUsableProgram) {
    const DamagedCase c = GetParam();
    writeFile("Alerts.dat", c.bytes);
    // Every message box is answered automatically, so a report does not hold up the read.
    dialogs().setAutoAcknowledge(true);

    FrmMain& main = frmMain();

    const QString report = "An error occurred in ReadAlerts.";
    ASSERT_EQ(AlertRecords.size(), size_t(c.lines));
    // A file that reads raises no dialog and sets the indicators in the usual way.
    if (c.errorNumber == 0) {
        EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
        EXPECT_EQ(main.cmdAlert->ToolTipText(), "Left Click to view all Alerts.");
        return;
    }
    ASSERT_EQ(dialogs().asked().size(), 1u) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs().asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs().asked()[0].text.contains(report));
    EXPECT_TRUE(dialogs().asked()[0].text.contains("Error Number: " + QString::number(c.errorNumber)));
    EXPECT_TRUE(PendingAlerts.empty());
    EXPECT_EQ(main.lstAlerts->ListCount(), 0);
    // The indicators stay as they were: here, as designed.
    EXPECT_EQ(main.cmdAlert->ToolTipText(), "Click to View");
    EXPECT_EQ(main.imgAlert[0].ToolTipText(), "No Alerts Pending");
    // The same report also goes into Error.log.
    EXPECT_TRUE(QString::fromLatin1(readFile("Error.log")).contains(report));
    // Every read reports again until the line is gone.
    dialogs().clear();
    ReadAlerts();
    // Exactly one report per read, no matter how many times the file was read before.
    EXPECT_EQ(dialogs().texts().filter(report).size(), 1);

    // The manager lists every line, the damaged one too, and a change there mends the file.
    FrmAlert& manager = openAllAlerts();
    // An empty line is kept as a record but not listed, so listed rows plus empty lines equal the
    // kept lines. In AnEmptyLine that is 2 + 1 = 3.
    EXPECT_EQ(manager.lstAlerts[0].ListCount() + int(alertLines().count(QString())), c.lines);
    switch (c.mend) {
    case Mend::DeleteDamagedRow: {
        // The damaged row's field in lstAlerts[1] is empty. The same index is then selected in
        // lstAlerts[2] and deleted.
        const int row = int(rows(manager.lstAlerts[1]).indexOf(QString()));
        ASSERT_GE(row, 0) << "the damaged line is listed with empty fields";
        manager.lstAlerts[2].clickItem(row);
        manager.cmdDelete->click();
        break;
    }
    case Mend::DeleteFirstRow:
        manager.lstAlerts[2].clickItem(0);
        manager.cmdDelete->click();
        break;
    case Mend::SaveANewAlert:
        manager.mnuFileNew->click();
        manager.txtMessage->setText("A new one");
        manager.cmdSave[0].click();
        break;
    case Mend::Nothing:
        break;
    }
    dialogs().clear();
    ReadAlerts();
    EXPECT_TRUE(dialogs().texts().filter(report).isEmpty()) << dialogs().texts().join(" | ").toStdString();
    // Whatever the mend, the rewritten file holds no empty line.
    EXPECT_FALSE(alertsFile().contains("\r\n\r\n"));
}

// Error 5 is a line of ten characters. Error 13 is an empty line, or letters or high bytes in the
// day or period. Eleven characters make a line with an empty message, and high bytes in the
// message read fine. 32768 lines, one past a signed 16-bit count, still read without fault.
INSTANTIATE_TEST_SUITE_P(
    Files, AlertDamagedFileTest,
    ::testing::Values(
        DamagedCase{"ElevenCharactersAreAnEmptyMessage", "45000:0001:\r\n", 0, 1, Mend::Nothing},
        DamagedCase{"TenCharactersAreTooShort", "45000:0001:Fine\r\n45001:0001\r\n", 5, 2, Mend::DeleteDamagedRow},
        DamagedCase{"AnEmptyLine", "45000:0001:First\r\n\r\n45001:0001:Second\r\n", 13, 3, Mend::SaveANewAlert},
        DamagedCase{"LettersInTheKey", "4500x:0001:Bad key\r\n45001:0001:Fine\r\n", 13, 2, Mend::DeleteDamagedRow},
        DamagedCase{"LettersInThePeriod", "45000:00a1:Bad period\r\n", 13, 1, Mend::DeleteFirstRow},
        DamagedCase{"HighBytesInTheKey", "\xE0\xE9\xFF\xF1\xE0:0001:Odd\r\n", 13, 1, Mend::DeleteDamagedRow},
        DamagedCase{"HighBytesInTheMessage", "45000:0001:Caf\xE9 \xE0 la carte \xFF\r\n", 0, 1, Mend::Nothing},
        DamagedCase{"AnUnterminatedLastLine", "45000:0001:First\r\n45001:0002:Last", 0, 2, Mend::Nothing},
        DamagedCase{"MoreLinesThanA16BitCountHoldsAreNoFault", manyLines(32768), 0, 32768, Mend::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertStoreTest, AFileWithHighBytesIsWrittenBackByteForByte) {
    const QByteArray bytes = "39737:0007:Caf\xE9 \xE0 8 \x80\r\n45000:0001:Second\r\n";
    writeFile("Alerts.dat", bytes);
    dialogs().setAutoAcknowledge(true);
    FrmAlert& manager = openAllAlerts();
    // Deleting nothing that was expired today still rewrites the file.
    manager.mnuOptDeleteOldAlerts->click();
    // The first line's day lies before the old-alert limit, so it is dropped and the second kept.
    EXPECT_EQ(alertsFile(), "45000:0001:Second\r\n");
    writeFile("Alerts.dat", bytes);
    // With the clock set back so that neither line is old, the rewrite must give back the high
    // bytes exactly.
    setNow(dateSerial(2008, 1, 1));
    ReadAlerts();
    // LoadAlerts refills the manager from the records just read, before the second delete.
    manager.LoadAlerts();
    manager.mnuOptDeleteOldAlerts->click();
    EXPECT_EQ(alertsFile(), bytes);
    // Each delete-old run shows one "Alert List Updated." box.
    EXPECT_EQ(dialogs().texts(), QStringList({"Alert List Updated.", "Alert List Updated."}));
}
