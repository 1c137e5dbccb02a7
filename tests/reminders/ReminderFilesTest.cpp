// Alerts and birthdays files that could not be read whole, files of more lines than a 16-bit count holds, and
// files linked to ones not made yet: what the readers say, and what a save through the managers does with them
// afterwards.

#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Form.h"
#include "reminders/AlertStore.h"
#include "reminders/BirthdayStore.h"
#include "reminders/BirthdayTestSupport.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmBDay.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class ReminderFilesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
    }
    // The description of the last report of a procedure, or "" when there is none.
    QString lastDescriptionOf(const QString& procedure) {
        QString found;
        for (const auto& a : dialogs().asked())
            if (a.title == "Program Error" && a.text.contains("An error occurred in " + procedure + "."))
                found = a.text.section(QStringLiteral("Error Description: "), 1).section(QChar('\r'), 0, 0);
        return found;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Lines that end in a line feed alone

enum class Store { Alerts, Birthdays };
enum class Change { AddAnEntry, DeleteTheFirstRow };

struct LineFeedCase {
    const char* name;
    Store store;
    QByteArray bytes;
    int line; // the first line, counted from 1, that holds a line feed
    Change change;
    QByteArray mended;  // the same lines ended the Windows way
    QByteArray changed; // the mended file after the change
};

void PrintTo(const LineFeedCase& c, std::ostream* os) {
    *os << c.name;
}

class LineFeedFileTest : public ReminderFilesTest, public ::testing::WithParamInterface<LineFeedCase> {
protected:
    QString fileName() const { return GetParam().store == Store::Alerts ? "Alerts.dat" : "Birthdays.dat"; }
    QString reader() const { return GetParam().store == Store::Alerts ? "ReadAlerts" : "ReadBirthdays"; }
    QString saver() const { return GetParam().store == Store::Alerts ? "SaveAlerts" : "SaveBirthdays"; }

    // Opens the store's manager and makes the change there, as a person would.
    void changeInTheManager() {
        const LineFeedCase& c = GetParam();
        if (c.store == Store::Alerts) {
            ASSERT_TRUE(frmMain().mnuManageAlerts->click());
            FrmAlert& m = frmAlert();
            if (c.change == Change::AddAnEntry) {
                m.mnuFileNew->click();
                m.txtMessage->setText("A new one");
                m.cmdSave[0].click();
            } else {
                ASSERT_GT(m.lstAlerts[2].ListCount(), 0);
                m.lstAlerts[2].clickItem(0);
                m.cmdDelete->click();
            }
            return;
        }
        ASSERT_TRUE(frmMain().mnuManageBDays->click());
        FrmBDay& m = frmBDay();
        if (c.change == Change::AddAnEntry) {
            m.txt[0].setText("New One");
            m.txt[1].setText("07/08/90");
            m.cmdSave->click();
        } else {
            ASSERT_GT(m.lstData[2].ListCount(), 0);
            m.lstData[2].clickItem(0);
            m.cmdDelete->click();
        }
    }
    void closeTheManager() {
        if (GetParam().store == Store::Alerts)
            platform::Unload(frmAlert());
        else
            platform::Unload(frmBDay());
    }
};

TEST_P(LineFeedFileTest, IsReportedByItsReaderAndNeverWrittenOver) {
    const LineFeedCase& c = GetParam();
    writeFile(fileName(), c.bytes);
    frmMain();
    EXPECT_EQ(reportsIn(dialogs()), QStringList{reader() + ": 13"});
    const QString why = fileName() + " line " + QString::number(c.line) + " does not end in CR LF";
    EXPECT_TRUE(lastDescriptionOf(reader()).endsWith(why)) << lastDescriptionOf(reader()).toStdString();

    dialogs().clear();
    changeInTheManager();
    // The save says why under its own name, with the reader's number and text, and the file stays as it was.
    EXPECT_EQ(reportsIn(dialogs()).filter(saver()), QStringList{saver() + ": 13"});
    EXPECT_EQ(lastDescriptionOf(saver()), lastDescriptionOf(reader()));
    EXPECT_FALSE(dialogs().texts().contains("Alert List Updated."));
    EXPECT_FALSE(dialogs().texts().contains("Birthdays Updated."));
    ASSERT_TRUE(exists(fileName()));
    EXPECT_EQ(readFile(fileName()), c.bytes);

    // Once the file reads whole again, the same change is saved.
    closeTheManager();
    writeFile(fileName(), c.mended);
    dialogs().clear();
    if (c.store == Store::Alerts)
        ReadAlerts();
    else
        ReadBirthdays();
    changeInTheManager();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(readFile(fileName()), c.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LineFeedFileTest,
    ::testing::Values(
        LineFeedCase{"AlertsJoinedByLineFeeds", Store::Alerts, "45000:0001:First\n45001:0002:Second\n", 1,
                     Change::AddAnEntry, "45000:0001:First\r\n45001:0002:Second\r\n",
                     "40252:0007:A new one\r\n45000:0001:First\r\n45001:0002:Second\r\n"},
        LineFeedCase{"AlertsWithOneLineFeedAmongCrLf", Store::Alerts,
                     "45000:0001:First\r\n45001:0002:Second\n45002:0003:Third\r\n", 2, Change::DeleteTheFirstRow,
                     "45000:0001:First\r\n45001:0002:Second\r\n45002:0003:Third\r\n",
                     "45001:0002:Second\r\n45002:0003:Third\r\n"},
        LineFeedCase{"AlertsWhoseOnlyRowIsDeleted", Store::Alerts, "45000:0001:First\n45001:0002:Second", 1,
                     Change::DeleteTheFirstRow, "45000:0001:First\r\n45001:0002:Second\r\n", "45001:0002:Second\r\n"},
        LineFeedCase{"BirthdaysJoinedByLineFeeds", Store::Birthdays, "01/02:07:Ann:1980\n03/04:07:Bob:1980\n", 1,
                     Change::AddAnEntry, "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\r\n",
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\r\n07/08:07:New One:1990\r\n"},
        LineFeedCase{"BirthdaysWhoseOnlyShownRowIsDeleted", Store::Birthdays,
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\n05/06:07:Cy:1980\r\n", 2, Change::DeleteTheFirstRow,
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\r\n05/06:07:Cy:1980\r\n",
                     "03/04:07:Bob:1980\r\n05/06:07:Cy:1980\r\n"},
        LineFeedCase{"BirthdaysWhoseLastLineEndsInALineFeed", Store::Birthdays,
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\n", 2, Change::AddAnEntry,
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\r\n",
                     "01/02:07:Ann:1980\r\n03/04:07:Bob:1980\r\n07/08:07:New One:1990\r\n"}),
    [](const ::testing::TestParamInfo<LineFeedCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------------------
// More lines than a 16-bit count holds: the counts and rows are as wide as the lists, so every line is read,
// listed and kept.

// `n` lines in the order the managers keep them, each one different.
QByteArray sortedLines(const char* before, int n, const char* after) {
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += before + QByteArray::number(i).rightJustified(5, '0') + after + "\r\n";
    return bytes;
}

// The file without its line `i` (counted from 0) of `n` equal-length lines.
QByteArray withoutLine(const QByteArray& bytes, int n, int i) {
    const qsizetype length = bytes.size() / n;
    return bytes.left(i * length) + bytes.mid((i + 1) * length);
}

TEST_F(ReminderFilesTest, ABirthdaysFileLongerThanA16BitCountIsReadWholeAndKeptAtTheNextSave) {
    const QByteArray bytes = sortedLines("01/06:-1:Someone ", 40000, ":1970");
    writeFile("Birthdays.dat", bytes);
    frmMain();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(BirthdayRecords.size(), 40000u);

    ASSERT_TRUE(frmMain().mnuManageBDays->click());
    FrmBDay& m = frmBDay();
    ASSERT_EQ(m.lstData[2].ListCount(), 40000);
    dialogs().clear();
    m.txt[0].setText("New One");
    m.txt[1].setText("07/08/90");
    m.cmdSave->click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(readFile("Birthdays.dat"), bytes + "07/08:07:New One:1990\r\n");

    // The last person, far past where a 16-bit index would reach, is the one deleted.
    const QStringList shown = rowsOf(m.lstData[2]);
    const auto last = std::find_if(shown.begin(), shown.end(), [](const QString& r) { return r.startsWith("39999,"); });
    ASSERT_NE(last, shown.end());
    m.lstData[2].clickItem(int(last - shown.begin()));
    ASSERT_EQ(m.txt[0].Text(), "Someone 39999");
    m.cmdDelete->click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(readFile("Birthdays.dat"), withoutLine(bytes, 40000, 39999) + "07/08:07:New One:1990\r\n");
}

TEST_F(ReminderFilesTest, AnAlertsFileLongerThanA16BitCountIsReadWholeAndKeptAtTheNextSave) {
    const QByteArray bytes = sortedLines("45000:0001:Alert ", 40000, "");
    writeFile("Alerts.dat", bytes);
    frmMain();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(AlertRecords.size(), 40000u);

    ASSERT_TRUE(frmMain().mnuManageAlerts->click());
    FrmAlert& m = frmAlert();
    EXPECT_EQ(m.lstAlerts[0].ListCount(), 40000);
    dialogs().clear();
    m.mnuFileNew->click();
    m.txtMessage->setText("A new one");
    m.cmdSave[0].click();
    // Today's alert sorts before the others; every line of the file is written back after it.
    EXPECT_EQ(readFile("Alerts.dat"), "40252:0007:A new one\r\n" + bytes);
    EXPECT_TRUE(dialogs().texts().contains("Alert List Updated."));
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(AlertRecords.size(), 40001u);
}

// Forty thousand alerts due today: the button counts them all, and a row far down the manager's list is the
// alert it shows and deletes.
TEST_F(ReminderFilesTest, FortyThousandPendingAlertsAreCountedAndEachRowIsItsOwnAlert) {
    const QByteArray bytes = sortedLines("40252:0000:Alert ", 40000, "");
    writeFile("Alerts.dat", bytes);
    FrmMain& main = frmMain();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(PendingAlerts.size(), 40000u);
    EXPECT_EQ(main.cmdAlert->Caption(), "40000 Pending Alerts");

    ASSERT_TRUE(main.mnuManageAlerts->click());
    FrmAlert& m = frmAlert();
    ASSERT_EQ(m.lstAlerts[2].ListCount(), 40000);
    dialogs().clear();
    m.lstAlerts[2].clickItem(39999);
    EXPECT_EQ(m.txtMessage->Text(), "Alert 39999");
    m.cmdDelete->click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(readFile("Alerts.dat"), withoutLine(bytes, 40000, 39999));
    EXPECT_EQ(PendingAlerts.size(), 39999u);
    EXPECT_EQ(main.cmdAlert->Caption(), "39999 Pending Alerts");
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// A file linked to one not made yet, as a person who keeps the data in a synced folder links it before the
// first save: the store starts empty without a report, and its first save makes the file at the link's end and
// keeps the link.

TEST_F(ReminderFilesTest, AFileLinkedToOneNotMadeYetStartsEmptyAndIsMadeThroughTheLinkAtTheFirstSave) {
    QTemporaryDir synced;
    ASSERT_TRUE(synced.isValid());
    const QString alerts = synced.path() + "/Alerts.dat";
    const QString birthdays = synced.path() + "/Birthdays.dat";
    ASSERT_TRUE(QFile::link(alerts, path("Alerts.dat")));
    ASSERT_TRUE(QFile::link(birthdays, path("Birthdays.dat")));
    frmMain();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_TRUE(AlertRecords.empty());
    EXPECT_TRUE(BirthdayRecords.empty());

    dialogs().clear();
    ASSERT_TRUE(frmMain().mnuManageAlerts->click());
    FrmAlert& a = frmAlert();
    a.mnuFileNew->click();
    a.txtMessage->setText("A new one");
    a.cmdSave[0].click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_TRUE(dialogs().texts().contains("Alert List Updated."));
    EXPECT_EQ(QFileInfo(path("Alerts.dat")).symLinkTarget(), alerts) << "the link stays";
    EXPECT_EQ(readFile("Alerts.dat"), "40252:0007:A new one\r\n");
    platform::Unload(a);

    // A second store through the same file layer does the same.
    dialogs().clear();
    ASSERT_TRUE(frmMain().mnuManageBDays->click());
    FrmBDay& b = frmBDay();
    b.txt[0].setText("New One");
    b.txt[1].setText("07/08/90");
    b.cmdSave->click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(QFileInfo(path("Birthdays.dat")).symLinkTarget(), birthdays) << "the link stays";
    EXPECT_EQ(readFile("Birthdays.dat"), "07/08:07:New One:1990\r\n");
    EXPECT_EQ(QDir(synced.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Alerts.dat", "Birthdays.dat"}))
        << "no temporary is left beside the files";
}
