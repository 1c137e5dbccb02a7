#include "platform/forms/Form.h"
#include "platform/forms/SingleInstance.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "support/ProgramFixture.h"

#include <QDir>

namespace {

// What saves killed part-way left beside the stores: the program folder's own files (a year's marks and their
// backup, a list of terms, a file spelt otherwise on disk), a year's notes and month icons, a year's holidays
// (in a folder spelt otherwise on disk).
const QStringList Leftovers = {
    ".Marker Colors.dat.va-save-k3Jq0Z",  ".Template.dat.va-save-AAAAAA",
    ".2010Marks.dat.va-save-9zY8xW",      ".2011marks.BAK.va-save-b4Ck0p",
    ".ALERTS.DAT.va-save-x1y2z3",         ".My Terms.fut.va-save-Fu7Fu7",
    "2010/.Notes.dat.va-save-Qw3rTy",     "2026/.Notes.dat.va-save-a1B2c3",
    "2026/.Jan_Icons.dat.va-save-000000", "holidays/.2026Holidays.dat.va-save-ZZZZZZ",
};
// Files a person may have made there, and temporaries of files that no store writes in that folder: none of
// them is the program's to remove.
const QStringList Keep = {
    "Alerts.dat.backup",
    "Notes.dat.old",
    "2026/Notes.dat.old",
    "2026/Notes.dat.Ab12Cd",
    "holidays/.2026Holidays.dat",
    ".Notes.dat.va-save-",
    "2026/Notes",
    "Backup/.Notes.dat.va-save-Ab12Cd",
    ".Notes.dat.va-save-backup",
    ".Letter.txt.va-save-backup",
    ".2010Holidays.dat.va-save-Ab12Cd",
    ".Month Icons.dat.va-save-000000",
    "2026/.Alerts.dat.va-save-Ab12Cd",
    "2026/.2026Marks.dat.va-save-Ab12Cd",
    "holidays/.Notes.dat.va-save-Ab12Cd",
    "holidays/.2026Marks.dat.va-save-Ab12Cd",
};

class UnfinishedSavesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::setEndHandler([this] { ++ends; });
        QDir(folder()).rename("Holidays", "holidays");
        for (const QString& name : Leftovers + Keep)
            writeFile(name, "part of a save");
    }
    // The names that are there, in one text for a readable failure.
    std::string present(const QStringList& names) const {
        QStringList found;
        for (const QString& name : names)
            if (exists(name)) found << name;
        return found.join(", ").toStdString();
    }
    int ends = 0;
};

TEST_F(UnfinishedSavesTest, TheStartRemovesWhatKilledSavesLeftBesideTheStoresAndNothingElse) {
    Main();

    ASSERT_TRUE(frmMainLoaded());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(present(Leftovers), "");
    EXPECT_EQ(present(Keep), Keep.join(", ").toStdString());
    for (const QString& name : Keep)
        EXPECT_EQ(readFile(name), "part of a save") << name.toStdString();
}

TEST_F(UnfinishedSavesTest, ASecondCopyLeavesTheRunningCopysSavesAlone) {
    platform::SingleInstance running;
    ASSERT_TRUE(running.tryAcquire(folder()));
    dialogs().setAutoAcknowledge(true); // that another copy runs

    Main();

    ASSERT_FALSE(frmMainLoaded()) << "this copy went no further";
    EXPECT_EQ(present(Leftovers), Leftovers.join(", ").toStdString()) << "a save of the running copy may be under way";
}

} // namespace
