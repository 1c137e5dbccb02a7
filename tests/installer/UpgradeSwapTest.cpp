/*
 * Tests SwapInUpgrade, which puts an upgrade file in place of the program's executable in folder
 * P. Each table case lays out P, and B unless the upgrade is chosen in P itself. It then runs the
 * swap through FailingOperations, which forwards every call to the platform's operations but can
 * raise a path access error at one chosen step. The case then checks the result, the listings of P
 * and B, and the message boxes against what it expects. Boxes are auto-acknowledged so the swap
 * never waits on one. Two further tests use the real operations: two upgrades in a row, and an
 * upgrade name that is a FIFO or a link to one.
 */
#include "InstallerFixture.h"

#include "installer/UpgradeSwap.h"
#include "platform/core/RuntimeError.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Boxes are compared as exact texts, so this and the strings below must match what the swap shows,
// "\r\n" line ends included.
const QString Failure = "Unable to upgrade file. Make sure the file is not write protected.\r\n"
                        "Contact us if you continue to have problems upgrading the software.";
const QString Success = "Upgrade successful.";
// Shown when chosenFile is spelt differently from this name, so the name check is case-sensitive
// even though P's own files are found in any case.
const QString OnlyThatFile = "Only the file Velmora Aster.qex can be used for the upgrade.";
// Comes before Success in FinalDeleteFails: the delete error is reported and the upgrade still
// stands.
const QString DeleteFailed =
    "An Error occurred trying to delete the file.\r\nNumber: 75\r\nDescription: Path/File access error";

// The step of the upgrade that a case makes fail.
enum class Fail {
    Nothing,
    Copy,
    // Matched by a rename whose source ends in ".old", which is moving the kept old executable out
    // of the way.
    SetAside,
    RenameExe,
    RenameUpgrade,
    CopyPermissions,
    // Matched only by removing a path that ends in ".tmp".
    FinalDelete,
    // Fails like CopyPermissions, and also makes every later rename fail, so the swap cannot put
    // anything back.
    CopyPermissionsAndUndo
};

// The platform's operations, except that the chosen step fails once (and, for the last kind, every rename
// after it fails too, so that nothing can be taken back).
class FailingOperations : public FileOperations {
public:
    explicit FailingOperations(Fail fail) : fail_(fail) {}
    // Lookups pass straight through and never fail; only steps that change files can be made to
    // fail.
    std::optional<QString> findFile(const QString& folder, const QString& name) override {
        return real().findFile(folder, name);
    }
    bool entryExists(const QString& folder, const QString& name) override { return real().entryExists(folder, name); }
    bool samePath(const QString& a, const QString& b) override { return real().samePath(a, b); }
    void copyFile(const QString& from, const QString& to) override {
        failIf(Fail::Copy);
        real().copyFile(from, to);
    }
    void renameFile(const QString& from, const QString& to) override {
        // Checked before the extension tests, so once set, renames fail even after failed_ has
        // used up the chosen step.
        if (noMoreRenames_) platform::raise(err::PathFileAccess);
        // The step is chosen by the source's extension, compared in any case, so a rename of
        // "VELMORA ASTER.OLD" counts as SetAside as well.
        if (from.endsWith(".old", Qt::CaseInsensitive)) failIf(Fail::SetAside);
        if (from.endsWith(".exe", Qt::CaseInsensitive)) failIf(Fail::RenameExe);
        if (from.endsWith(".qex", Qt::CaseInsensitive)) failIf(Fail::RenameUpgrade);
        real().renameFile(from, to);
    }
    void copyPermissions(const QString& from, const QString& to) override {
        // Set before failIf raises, so the undo renames that follow the failure all fail too.
        if (fail_ == Fail::CopyPermissionsAndUndo) noMoreRenames_ = true;
        failIf(Fail::CopyPermissions);
        failIf(Fail::CopyPermissionsAndUndo);
        real().copyPermissions(from, to);
    }
    void setNormalAttributes(const QString& path) override { real().setNormalAttributes(path); }
    void removeFile(const QString& path) override {
        if (path.endsWith(".tmp")) failIf(Fail::FinalDelete);
        real().removeFile(path);
    }

private:
    static FileOperations& real() { return platformFileOperations(); }
    // Raises only on the first call for the chosen step; failed_ lets later calls of the same kind
    // through. For example, with RenameExe the first ".exe" rename fails and a later one that puts
    // the executable back succeeds.
    void failIf(Fail step) {
        if (fail_ != step || failed_) return;
        failed_ = true;
        platform::raise(err::PathFileAccess);
    }
    Fail fail_;
    bool failed_ = false;
    bool noMoreRenames_ = false;
};

// The files of a case: the program's executable, the one kept from the upgrade before, and the upgrade.
const Entry Exe{"old program", 0755};
const Entry Older{"older program", 0700};
const Entry Upgrade{"new program", 0644};
// A different upgrade already lying in P, which the chosen one is expected to replace.
const Entry Stale{"stale upgrade", 0600};
// The same bytes as Upgrade with Exe's mode, showing that the replaced executable's permissions
// were copied onto the new one.
const Entry Installed{"new program", 0755}; // the upgrade with the replaced executable's bits
// Its mode is 0, which lay() takes to mean a folder.
const Entry Folder{};

struct SwapCase {
    const char* name;
    Listing p;      // P before
    // Not laid out, and not expected back, when chosenInP is set.
    Listing b{};    // B before (none when the upgrade is chosen in P itself)
    Listing pAfter; // P after
    // The texts of the boxes shown, in order.
    QStringList boxes;
    bool upgraded = false;
    bool chosenInP = false;
    QString chosenFile = "Velmora Aster.qex";
    Fail fail = Fail::Nothing;
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

const Listing exeOnly = {{"Velmora Aster.exe", Exe}};
const Listing withOld = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old", Older}};
const Listing inB = {{"Velmora Aster.qex", Upgrade}};
// A successful swap: the upgrade runs as the executable with 0755, the replaced executable is kept
// as ".old", and any earlier ".old" is gone.
const Listing done = {{"Velmora Aster.exe", Installed}, {"Velmora Aster.old", Exe}};

// clang-format off
const std::vector<SwapCase> swapCases = {
    {.name = "UpgradeSavedInAnotherFolder", .p = exeOnly, .b = inB, .pAfter = done, .boxes = {Success},
     .upgraded = true},
    {.name = "UpgradeSavedInTheProgramFolder", .p = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.qex", Upgrade}},
     .pAfter = done, .boxes = {Success}, .upgraded = true, .chosenInP = true},
    {.name = "KeptOldExecutableMakesWayForTheReplacedOne", .p = withOld, .b = inB, .pAfter = done,
     .boxes = {Success}, .upgraded = true},
    {.name = "ReadOnlyKeptOldExecutableIsStillDeleted",
     .p = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old", {"older program", 0444}}}, .b = inB, .pAfter = done,
     .boxes = {Success}, .upgraded = true},
    {.name = "StaleUpgradeInProgramFolderGivesWayToTheChosenOne",
     .p = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.qex", Stale}}, .b = inB, .pAfter = done,
     .boxes = {Success}, .upgraded = true},
    {.name = "ProgramFilesSpeltInAnotherCase", .p = {{"velmora aster.EXE", Exe}, {"VELMORA ASTER.OLD", Older}},
     .b = inB, .pAfter = done, .boxes = {Success}, .upgraded = true},
    {.name = "WrongCaseNameTouchesNothing", .p = exeOnly, .b = {{"velmora aster.QEX", Upgrade}}, .pAfter = exeOnly,
     .boxes = {OnlyThatFile}, .chosenFile = "velmora aster.QEX"},
    {.name = "ExecutableMissingTouchesNothing", .p = {{"Velmora Aster.old", Older}}, .b = inB,
     .pAfter = {{"Velmora Aster.old", Older}}, .boxes = {Failure}},
    {.name = "UpgradeGoneFromItsFolderTouchesNothing", .p = withOld, .b = {}, .pAfter = withOld,
     .boxes = {Failure}},
    {.name = "FolderNamedLikeTheOldExecutableStopsTheUpgrade",
     .p = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old/", Folder}, {"Velmora Aster.old/keep", Older}},
     .b = inB,
     .pAfter = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old/", Folder}, {"Velmora Aster.old/keep", Older}},
     .boxes = {Failure}},
};

// Every failing step leaves P as it was, its kept old executable included.
const std::vector<SwapCase> failureCases = {
    {.name = "CopyFails", .p = withOld, .b = inB, .pAfter = withOld, .boxes = {Failure}, .fail = Fail::Copy},
    {.name = "SettingTheOldAsideFails", .p = withOld, .b = inB, .pAfter = withOld, .boxes = {Failure},
     .fail = Fail::SetAside},
    {.name = "RenamingTheExecutableFails", .p = withOld, .b = inB, .pAfter = withOld, .boxes = {Failure},
     .fail = Fail::RenameExe},
    {.name = "RenamingTheUpgradeFails", .p = withOld, .b = inB, .pAfter = withOld, .boxes = {Failure},
     .fail = Fail::RenameUpgrade},
    {.name = "CopyingThePermissionsFails", .p = withOld, .b = inB, .pAfter = withOld, .boxes = {Failure},
     .fail = Fail::CopyPermissions},
    {.name = "RenamingTheUpgradeInTheProgramFolderFailsAndKeepsIt",
     .p = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old", Older}, {"Velmora Aster.qex", Upgrade}},
     .pAfter = {{"Velmora Aster.exe", Exe}, {"Velmora Aster.old", Older}, {"Velmora Aster.qex", Upgrade}},
     .boxes = {Failure}, .chosenInP = true, .fail = Fail::RenameUpgrade},
    // The upgrade stands; the set-aside executable stays where the delete could not take it.
    {.name = "FinalDeleteFails", .p = withOld, .b = inB,
     .pAfter = {{"Velmora Aster.exe", Installed}, {"Velmora Aster.old", Exe}, {"Velmora Aster.old.1.tmp", Older}},
     .boxes = {DeleteFailed, Success}, .upgraded = true, .fail = Fail::FinalDelete},
    // Nothing can be taken back: each executable is still in P under one of its names.
    {.name = "UndoFailsToo", .p = withOld, .b = inB,
     .pAfter = {{"Velmora Aster.exe", Upgrade}, {"Velmora Aster.old", Exe}, {"Velmora Aster.old.1.tmp", Older}},
     .boxes = {Failure}, .fail = Fail::CopyPermissionsAndUndo},
};
// clang-format on

class UpgradeSwapTest : public InstallerTest, public ::testing::WithParamInterface<SwapCase> {
protected:
    // Entries are made in listing order, so a folder such as "Velmora Aster.old/" has to come
    // before its "Velmora Aster.old/keep".
    void lay(const QString& folder, const Listing& entries) {
        for (const auto& [name, entry] : entries) {
            const QString path = folder + QString::fromStdString(name);
            if (entry.mode == 0)
                makeFolder(path);
            else
                put(path, QByteArray::fromStdString(entry.bytes), entry.mode);
        }
    }
};

TEST_P(UpgradeSwapTest, LeavesTheFoldersAsExpected) {
    const SwapCase& c = GetParam();
    lay(P(), c.p);
    // With chosenInP nothing is laid in B, and B is expected to list nothing afterwards.
    if (!c.chosenInP) lay(B(), c.b);
    dialogs().setAutoAcknowledge(true);
    FailingOperations ops(c.fail);

    // The upgrade is looked for in P itself when chosenInP is set.
    const bool upgraded = SwapInUpgrade(P(), c.chosenInP ? P() : B(), c.chosenFile, ops);

    EXPECT_EQ(upgraded, c.upgraded);
    EXPECT_EQ(listing(P()), c.pAfter);
    // A copy in another folder stays there.
    EXPECT_EQ(listing(B()), c.chosenInP ? Listing{} : c.b);
    EXPECT_EQ(dialogs().texts(), c.boxes);
    for (const auto& box : dialogs().asked()) {
        EXPECT_EQ(box.title, "Velmora Upgrade Manager");
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
    // The swap leaves nothing in the root beside the two folders, so no temporary files end up
    // there.
    EXPECT_EQ(rootEntries(), QStringList({"B", "P"}));
}

std::string caseName(const ::testing::TestParamInfo<SwapCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeSwapTest, ::testing::ValuesIn(swapCases), caseName);
INSTANTIATE_TEST_SUITE_P(Failures, UpgradeSwapTest, ::testing::ValuesIn(failureCases), caseName);

class UpgradeSwapRunsTest : public InstallerTest {};

// Traced: the first run leaves exe "second", 0755 and old "first". The second run leaves exe
// "third" and old "second", both 0755, so "first" is deleted when the second run sets its own old
// aside.
TEST_F(UpgradeSwapRunsTest, TwoUpgradesInARowKeepOnlyTheSecondsOld) {
    dialogs().setAutoAcknowledge(true);
    put(P() + "Velmora Aster.exe", "first", 0755);
    put(B() + "Velmora Aster.qex", "second", 0644);
    ASSERT_TRUE(SwapInUpgrade(P(), B(), "Velmora Aster.qex"));
    put(B() + "Velmora Aster.qex", "third", 0644);
    ASSERT_TRUE(SwapInUpgrade(P(), B(), "Velmora Aster.qex"));

    EXPECT_EQ(listing(P()), (Listing{{"Velmora Aster.exe", {"third", 0755}}, {"Velmora Aster.old", {"second", 0755}}}));
}

// An upgrade file that is a FIFO, or a link to one, holds no program: the upgrade stops at once, as for a file
// it may not read, and the program folder stays as it was.
TEST_F(UpgradeSwapRunsTest, AnUpgradeFileThatIsNoFileStopsTheUpgradeAtOnce) {
    dialogs().setAutoAcknowledge(true);
    put(P() + "Velmora Aster.exe", "old program", 0755);
    // Asserted at the end not to have been waited on, and the FIFO it made must still be a FIFO.
    FifoWatchdog watchdog;
    ASSERT_TRUE(watchdog.make(root() + "fifo"));
    ASSERT_TRUE(QDir().mkpath(B()));
    for (const char* kind : {"a FIFO", "a link to a FIFO"}) {
        SCOPED_TRACE(kind);
        // Clears the entry of the previous round so the next kind can be made under the same name.
        QFile::remove(B() + "Velmora Aster.qex");
        if (kind == std::string("a FIFO"))
            ASSERT_TRUE(watchdog.make(B() + "Velmora Aster.qex"));
        else
            ASSERT_TRUE(QFile::link(root() + "fifo", B() + "Velmora Aster.qex"));
        // Each round checks only the boxes it caused.
        dialogs().clear();

        EXPECT_FALSE(SwapInUpgrade(P(), B(), "Velmora Aster.qex"));

        EXPECT_EQ(dialogs().texts(), QStringList{Failure});
        EXPECT_EQ(listing(P()), (Listing{{"Velmora Aster.exe", {"old program", 0755}}}));
    }
    EXPECT_FALSE(watchdog.waitedOn()) << "the upgrade waited on the FIFO";
    // The link's target is left as a FIFO, so the swap neither replaced nor renamed it.
    EXPECT_EQ(entryType(root() + "fifo"), S_IFIFO);
}

} // namespace
