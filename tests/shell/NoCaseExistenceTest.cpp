/*
 * Checks FileExists and FolderExists, which each take a folder path and an entry name, against a
 * probe folder holding plain, hidden and read-only files and plain and hidden folders. Each case
 * gives a name in some spelling of case, with whether it should count as a file and whether it
 * should count as a folder. No case expects both to be true, and no call may raise a dialog. Two
 * further tests give a parent that is missing or is a file, and check that a name is looked up
 * only directly inside the given folder.
 */
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>

namespace {

struct ExistenceCase {
    const char* name;
    bool file;   // FileExists(AppPath + "Probe/", name)
    bool folder; // FolderExists(AppPath + "Probe/", name)
};

// Prints a case as its quoted name, so the empty name shows as "" instead of nothing.
void PrintTo(const ExistenceCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

} // namespace

// A folder of every kind of entry: plain, hidden and read-only files, folders, and a file and a folder
// whose names differ only in case from another kind of entry.
class NoCaseExistenceTest : public ProgramFixture, public ::testing::WithParamInterface<ExistenceCase> {
protected:
    // Lays out one entry of each kind under Probe/. ReadOnly.txt loses its write permission only
    // after writeFile has filled it, because writing a read-only file would fail.
    void SetUp() override {
        ProgramFixture::SetUp();
        probe = folder() + "Probe/";
        ASSERT_TRUE(QDir().mkpath(probe + "Backup"));
        ASSERT_TRUE(QDir().mkpath(probe + "2026"));
        ASSERT_TRUE(QDir().mkpath(probe + ".hiddenFolder"));
        writeFile("Probe/Alerts.dat", "x");
        writeFile("Probe/.hidden.dat", "x");
        writeFile("Probe/ReadOnly.txt", "x");
        ASSERT_TRUE(QFile::setPermissions(probe + "ReadOnly.txt", QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }

    QString probe;
};

// The dialogs check requires a miss to be answered by the return value alone, with no error box.
TEST_P(NoCaseExistenceTest, FindsFilesOnlyOrFoldersOnlyWithoutRegardToCase) {
    const ExistenceCase c = GetParam();
    EXPECT_EQ(FileExists(probe, c.name), c.file) << c.name;
    EXPECT_EQ(FolderExists(probe, c.name), c.folder) << c.name;
    EXPECT_TRUE(dialogs().asked().empty());
}

// "." and ".." name the folder itself and its parent, yet count as neither. "Backu" and "Alerts"
// are prefixes of real entries and must not match. "2026" is a folder whose name is only digits.
// The empty name matches nothing.
INSTANTIATE_TEST_SUITE_P(Entries, NoCaseExistenceTest,
                         ::testing::Values(ExistenceCase{"Alerts.dat", true, false},
                                           ExistenceCase{"ALERTS.DAT", true, false},
                                           ExistenceCase{".hidden.dat", true, false},
                                           ExistenceCase{"readonly.TXT", true, false},
                                           ExistenceCase{"Backup", false, true}, ExistenceCase{"backup", false, true},
                                           ExistenceCase{"BACKUP", false, true}, ExistenceCase{"2026", false, true},
                                           ExistenceCase{".HiddenFolder", false, true},
                                           ExistenceCase{".", false, false}, ExistenceCase{"..", false, false},
                                           ExistenceCase{"", false, false}, ExistenceCase{"Missing", false, false},
                                           ExistenceCase{"Backu", false, false}, ExistenceCase{"Alerts", false, false}),
                         ReadableCaseName());

class FolderExistsTest : public ProgramFixture {};

// A parent that is missing, or that is a file with a slash after it, makes both calls return false
// with no dialog.
TEST_F(FolderExistsTest, AParentThatIsNotThereOrIsAFileAnswersFalseQuietly) {
    writeFile("plain.txt", "x");
    EXPECT_FALSE(FolderExists(folder() + "NoSuchFolder/", "Backup"));
    EXPECT_FALSE(FolderExists(folder() + "plain.txt/", "Backup"));
    EXPECT_FALSE(FileExists(folder() + "NoSuchFolder/", "plain.txt"));
    EXPECT_TRUE(dialogs().asked().empty());
}

// Inner lies one level under Outer. It is found case-blind from Outer/, but not from the level
// above, and a name with a slash in it is not followed into a subfolder.
TEST_F(FolderExistsTest, LooksOnlyInsideTheGivenFolder) {
    ASSERT_TRUE(QDir().mkpath(folder() + "Outer/Inner"));
    writeFile("Outer/Inner/deep.dat", "x");
    EXPECT_TRUE(FolderExists(AppPath + "Outer/", "INNER"));
    EXPECT_FALSE(FolderExists(AppPath, "Inner"));
    EXPECT_FALSE(FolderExists(AppPath, "Outer/Inner"));
    EXPECT_TRUE(FileExists(AppPath + "Outer/Inner/", "DEEP.dat"));
    EXPECT_FALSE(FileExists(AppPath + "Outer/", "deep.dat"));
}
