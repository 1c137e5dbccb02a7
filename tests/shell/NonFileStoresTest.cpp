#include "platform/core/Text.h"
#include "platform/forms/Form.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>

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
