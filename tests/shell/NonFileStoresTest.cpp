#include "platform/core/Text.h"
#include "platform/forms/Form.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace {

// A store of the program that is found where it should be but is no file, and the reader that meets it in
// the start.
struct StoreCase {
    const char* file;
    const char* reader;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.file;
}

// The texts of the error reports shown, one a line, for a readable failure.
std::string reports(const platform::ScriptedDialogService& dialogs) {
    std::string all;
    for (const auto& a : dialogs.asked())
        all += a.text.toStdString() + "\n";
    return all;
}

} // namespace

// A store that is a FIFO is read as an unreadable file would be: the start reports it under the reader's
// name, goes on to show the main window, and leaves the FIFO as it was.
class NonFileStoresTest : public ProgramFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(NonFileStoresTest, AStoreThatIsAFifoIsReportedAndTheStartGoesOn) {
    const StoreCase c = GetParam();
    platform::setEndHandler([] { ADD_FAILURE() << "the program ended"; });
    removeFile(c.file);
    QDir().mkpath(QFileInfo(path(c.file)).path());
    FifoWatchdog watchdog;
    ASSERT_TRUE(watchdog.make(path(c.file)));
    dialogs().setAutoAcknowledge(true);

    Main();

    EXPECT_FALSE(watchdog.waitedOn()) << "the start waited on the FIFO";
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().Visible());
    EXPECT_EQ(errorReportsOf(c.reader), 1) << reports(dialogs());
    for (const auto& a : dialogs().asked())
        if (a.title == "Program Error") {
            EXPECT_TRUE(a.text.contains("Error Number: 75")) << a.text.toStdString();
        }
    EXPECT_EQ(entryType(path(c.file)), S_IFIFO);
}

INSTANTIATE_TEST_SUITE_P(Stores, NonFileStoresTest,
                         ::testing::Values(StoreCase{"Alerts.dat", "ReadAlerts"},
                                           StoreCase{"UserPreferences.txt", "GetUserPreferences"},
                                           StoreCase{"Birthdays.dat", "ReadBirthdays"},
                                           StoreCase{"To Do.dat", "ReadToDoList"},
                                           StoreCase{"2010/Notes.dat", "ReadThisYearsNotes"},
                                           StoreCase{"2010Marks.dat", "ReadAndDisplayThisYearsMarks"},
                                           StoreCase{"Marker Colors.dat", "ReadMarkerColors"},
                                           StoreCase{"Holidays/2010Holidays.dat", "AssignThisYearsHolidays"}),
                         ReadableCaseName());

// A store that is a link to a file not made yet (kept in a synced folder, say) is read as the missing file it
// names: the start gives the reports it gives without the file, shows the main window, and keeps the link.
namespace {

struct MissingStoreCase {
    StoreCase store;
    int errorWithoutFile; // the number the reader reports when the file is not there, or 0 for none
    bool linked;
};

void PrintTo(const MissingStoreCase& c, std::ostream* os) {
    *os << c.store.file << (c.linked ? " linked" : " missing");
}

} // namespace

class MissingStoresTest : public ProgramFixture, public ::testing::WithParamInterface<MissingStoreCase> {};

TEST_P(MissingStoresTest, AStoreLinkedToAFileNotMadeYetStartsAsWithoutTheFile) {
    const MissingStoreCase c = GetParam();
    platform::setEndHandler([] { ADD_FAILURE() << "the program ended"; });
    removeFile(c.store.file);
    QTemporaryDir synced;
    ASSERT_TRUE(synced.isValid());
    const QString target = synced.path() + u'/' + QFileInfo(c.store.file).fileName();
    if (c.linked) {
        QDir().mkpath(QFileInfo(path(c.store.file)).path());
        ASSERT_TRUE(QFile::link(target, path(c.store.file)));
    }
    dialogs().setAutoAcknowledge(true);

    Main();

    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().Visible());
    const int expected = c.errorWithoutFile == 0 ? 0 : 1;
    EXPECT_EQ(errorReportsOf(c.store.reader), expected) << reports(dialogs());
    int allReports = 0;
    for (const auto& a : dialogs().asked())
        if (a.title == "Program Error") {
            ++allReports;
            EXPECT_TRUE(a.text.contains("Error Number: " + QString::number(c.errorWithoutFile)))
                << a.text.toStdString();
        }
    EXPECT_EQ(allReports, expected) << reports(dialogs());
    if (c.linked) {
        EXPECT_EQ(QFileInfo(path(c.store.file)).symLinkTarget(), target);
    }
}

namespace {

std::vector<MissingStoreCase> missingStoreCases() {
    const std::pair<StoreCase, int> stores[] = {
        {{"Alerts.dat", "ReadAlerts"}, 0},
        {{"UserPreferences.txt", "GetUserPreferences"}, 53},
        {{"Birthdays.dat", "ReadBirthdays"}, 0},
        {{"To Do.dat", "ReadToDoList"}, 0},
        {{"2010/Notes.dat", "ReadThisYearsNotes"}, 0},
        {{"2010Marks.dat", "ReadAndDisplayThisYearsMarks"}, 0},
        {{"Marker Colors.dat", "ReadMarkerColors"}, 13},
        {{"Holidays/2010Holidays.dat", "AssignThisYearsHolidays"}, 0},
    };
    std::vector<MissingStoreCase> cases;
    for (const auto& [store, error] : stores)
        for (const bool linked : {false, true})
            cases.push_back({store, error, linked});
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Stores, MissingStoresTest, ::testing::ValuesIn(missingStoreCases()), ReadableCaseName());
