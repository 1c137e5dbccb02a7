/*
 * Tests the installer's upgrade-file window FrmFile through real mouse and key events. Each test
 * opens it with open(), which queues OK for the warning box, obtains the form and shows it. SetUp
 * also puts the old program in P with mode 0755, so an upgrade can be checked for replacing it and
 * for which mode the new copy gets. Tests drive the drive list Drive1, the folder list Dir1 and
 * the file list FileList1, then check BrowseFolder, the confirm panel picFileOpen, captions, the
 * scripted boxes' texts and the folders' contents on disk.
 */
#include "InstallerFixture.h"

#include "installer/FrmFile.h"
#include "platform/core/Volumes.h"
#include "platform/forms/ProgramIcon.h"
#include "support/ProgramIconSizes.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

using namespace platform;

namespace {

// The expected warning, with a CR LF line break as the box receives it.
const QString Warning = "WARNING!!! Please be sure that Velmora Aster has been\r\n"
                        "shut down prior to continuing the upgrade process.";

// The window as the person meets it: loaded (the warning answered) and shown.
class FrmFileTest : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        // The program the upgrade replaces; mode 0755 lets the tests see which mode the new
        // program ends up with.
        put(P() + "Velmora Aster.exe", "old program", 0755);
    }

    FrmFile& open() {
        // Queued before frmFile() because the warning is asked while the form loads, before it
        // shows.
        dialogs().answer(MsgResult::OK); // the warning
        FrmFile& f = frmFile();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.window()));
        return f;
    }

    static QStringList rows(const ListBox& list) {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }
    // Compares trimmed text because folder rows are indented with leading spaces; an unknown row
    // records a failure and returns -1.
    static int rowOf(const ListBox& list, const QString& text) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).trimmed() == text) return i;
        ADD_FAILURE() << "no row " << text.toStdString();
        return -1;
    }
    static QPoint centreOf(const ListBox& list, int row) {
        return list.list()->visualItemRect(list.list()->item(row)).center();
    }
    static void click(ListBox& list, const QString& text) {
        QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, centreOf(list, rowOf(list, text)));
    }
    // A single click comes first, so the view gets the press and release that come before a double
    // click.
    static void doubleClick(ListBox& list, const QString& text) {
        const QPoint at = centreOf(list, rowOf(list, text));
        QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.list()->viewport(), Qt::LeftButton, {}, at);
    }
    QString folderPath(const FrmFile& f) const { return f.Dir1->Path(); }
};

TEST_F(FrmFileTest, OpensOnTheUpgradeFilesOfItsOwnFolderAfterTheWarning) {
    // Two names differing only in case, a hidden .qex, a text file and a folder named .qex: only
    // the first two should be listed.
    put(P() + "Velmora Aster.qex", "new");
    put(P() + "velmora aster.QEX", "new");
    put(P() + ".hidden.qex", "x");
    put(P() + "notes.txt", "x");
    makeFolder(P() + "folder.qex");
    makeFolder(P() + "zeta");
    makeFolder(P() + "Alpha");
    makeFolder(P() + ".cache");
    bool windowShownAtWarning = true;
    // Records, when the warning is asked, whether the window is already loaded and visible.
    dialogs().onAsk = [&](const ScriptedDialogService::Asked&) {
        windowShownAtWarning = frmFileIfLoaded() && frmFileIfLoaded()->Visible();
    };

    FrmFile& f = open();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, Warning);
    EXPECT_EQ(dialogs().asked()[0].title, "Velmora Upgrade Manager");
    EXPECT_FALSE(windowShownAtWarning);
    EXPECT_EQ(f.Caption(), "Open Upgrade File From...");
    EXPECT_EQ(f.lblHelp->Caption(), "Browse to the upgrade file that you've saved and click on it.\r\n"
                                    "Once selected, click OK to start the upgrade process.");
    EXPECT_EQ(f.ProgramFolder, P());
    EXPECT_EQ(f.BrowseFolder, P());
    // chopped(1) drops the trailing '/'; the mount override makes the test folder its own volume.
    EXPECT_EQ(f.Drive1->Drive(), root().chopped(1)); // the test folder's own volume
    EXPECT_EQ(rows(*f.FileList1), QStringList({"Velmora Aster.qex", "velmora aster.QEX"}));
    EXPECT_FALSE(f.picFileOpen->Visible());
    // The folder list ends with P's row, selected, and P's visible sub-folders in case-blind order.
    const int current = f.Dir1->ListIndex();
    EXPECT_EQ(f.Dir1->RowPath(current), P().chopped(1));
    // Indentation is stripped; hidden .cache is left out and the rest sort without regard to case.
    EXPECT_EQ(rows(*f.Dir1).mid(current + 1).replaceInStrings(QRegularExpression("^ +"), ""),
              QStringList({"Alpha", "folder.qex", "zeta"}));
    EXPECT_EQ(f.Dir1->RowPath(current + 1), P() + "Alpha");
    EXPECT_TRUE(f.FixedBorder());
}

TEST_F(FrmFileTest, SingleClickInTheFolderListOpensNothingAndADoubleClickOpens) {
    put(B() + "Velmora Aster.qex", "new");
    FrmFile& f = open();
    const QString up = root() + "P";
    // The parent folder's row sits directly above P's row.
    ASSERT_EQ(rowOf(*f.Dir1, QFileInfo(root().chopped(1)).fileName()), f.Dir1->ListIndex() - 1);

    // A click on the parent row and an arrow key select without moving the lists.
    click(*f.Dir1, QFileInfo(root().chopped(1)).fileName());
    QTest::keyClick(f.Dir1->list(), Qt::Key_Up);
    // Selecting alone does not open: Path stays P (without its slash), and the file list stays
    // empty because P holds no upgrade file here.
    EXPECT_EQ(folderPath(f), up);
    EXPECT_EQ(f.BrowseFolder, P());
    EXPECT_TRUE(rows(*f.FileList1).isEmpty());

    // A double click on the parent, then Enter on B, opens them.
    doubleClick(*f.Dir1, QFileInfo(root().chopped(1)).fileName());
    // The double click opens the parent, which is the temporary root.
    EXPECT_EQ(f.BrowseFolder, root());
    f.Dir1->list()->setFocus();
    // Selects B by its row, so Return opens that row.
    f.Dir1->list()->setCurrentRow(rowOf(*f.Dir1, "B"));
    QTest::keyClick(f.Dir1->list(), Qt::Key_Return);
    EXPECT_EQ(f.BrowseFolder, B());
    EXPECT_EQ(rows(*f.FileList1), QStringList({"Velmora Aster.qex"}));
}

TEST_F(FrmFileTest, FileClicksConfirmAndReturnToListGoesBackToBrowsing) {
    put(P() + "Velmora Aster.qex", "new");
    put(P() + "other.qex", "other");
    FrmFile& f = open();

    click(*f.FileList1, "other.qex");
    // A file click switches to the confirm panel and names the file in the caption.
    EXPECT_EQ(f.Caption(), "Open... other.qex");
    EXPECT_TRUE(f.picFileOpen->Visible());
    EXPECT_EQ(f.lblOpenFileName->Caption(), "other.qex");
    // Another file while confirming updates the panel.
    click(*f.FileList1, "Velmora Aster.qex");
    EXPECT_EQ(f.Caption(), "Open... Velmora Aster.qex");
    EXPECT_EQ(f.ChosenFile, "Velmora Aster.qex");
    EXPECT_EQ(f.lblOpenFileName->Caption(), "Velmora Aster.qex");

    // Going back hides the panel, and the caption becomes this text rather than the one the window
    // opened with.
    QTest::mouseClick(f.cmdOpenBack->widget(), Qt::LeftButton);
    EXPECT_FALSE(f.picFileOpen->Visible());
    EXPECT_EQ(f.Caption(), "Open File From...");
}

TEST_F(FrmFileTest, TabbingIntoTheFileListChoosesNothing) {
    put(P() + "Velmora Aster.qex", "new");
    FrmFile& f = open();
    // The window must be active for keyboard focus to move within it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Dir1->list()->setFocus(Qt::TabFocusReason);
    // Tab moves focus into the file list; gaining focus must not pick a file.
    QTest::keyClick(f.Dir1->list(), Qt::Key_Tab);
    ASSERT_TRUE(f.FileList1->list()->hasFocus());
    EXPECT_FALSE(f.picFileOpen->Visible());
    EXPECT_EQ(f.Caption(), "Open Upgrade File From...");
}

TEST_F(FrmFileTest, OkWithAWrongCaseNameRefusesAndStaysConfirming) {
    put(P() + "velmora aster.QEX", "new");
    FrmFile& f = open();
    click(*f.FileList1, "velmora aster.QEX");
    // Taken after the click, so any change the refused OK made to P would show.
    const Listing before = listing(P());

    // Queued for the refusal box that the OK click brings up.
    dialogs().answer(MsgResult::OK);
    QTest::mouseClick(f.cmdOpenOK->widget(), Qt::LeftButton);

    EXPECT_EQ(dialogs().texts().last(), "Only the file Velmora Aster.qex can be used for the upgrade.");
    EXPECT_EQ(listing(P()), before);
    ASSERT_TRUE(frmFileIfLoaded());
    EXPECT_TRUE(f.picFileOpen->Visible());
    EXPECT_FALSE(ended());
}

TEST_F(FrmFileTest, OkUpgradesFromTheFolderTheFileWasClickedInAndEnds) {
    put(B() + "Velmora Aster.qex", "chosen", 0644);
    put(root() + "C/Velmora Aster.qex", "elsewhere", 0644);
    FrmFile& f = open();
    // The file is clicked while B is shown; the lists then move to C, which holds a file of the
    // same name with other bytes.
    f.Dir1->setPath(B());
    click(*f.FileList1, "Velmora Aster.qex");
    // The lists move on before OK; the upgrade still comes from where the file was clicked.
    f.Dir1->setPath(root() + "C");

    // Queued for the success box.
    dialogs().answer(MsgResult::OK);
    QTest::mouseClick(f.cmdOpenOK->widget(), Qt::LeftButton);

    EXPECT_EQ(dialogs().texts().last(), "Upgrade successful.");
    // The new program holds B's bytes but keeps the old program's 0755 mode; the old program is
    // kept as .old with its bytes and mode.
    EXPECT_EQ(listing(P()),
              (Listing{{"Velmora Aster.exe", {"chosen", 0755}}, {"Velmora Aster.old", {"old program", 0755}}}));
    // The chosen file stays in B unchanged.
    EXPECT_EQ(listing(B()), (Listing{{"Velmora Aster.qex", {"chosen", 0644}}}));
    EXPECT_FALSE(frmFileIfLoaded());
    EXPECT_TRUE(ended());
}

TEST_F(FrmFileTest, CancelClosesAndEndsWithoutTouchingAnything) {
    put(P() + "Velmora Aster.qex", "new");
    FrmFile& f = open();
    click(*f.FileList1, "Velmora Aster.qex");
    const Listing before = listing(P());

    // The file was already clicked, so cancel is pressed from the confirm panel.
    QTest::mouseClick(f.cmdOpenCancel->widget(), Qt::LeftButton);

    EXPECT_FALSE(frmFileIfLoaded());
    EXPECT_TRUE(ended());
    EXPECT_EQ(listing(P()), before);
    // Only the warning box was shown; cancel asks nothing.
    EXPECT_EQ(dialogs().asked().size(), 1u); // the warning alone
}

TEST_F(FrmFileTest, AnUnavailableDriveGoesBackToTheProgramFoldersDrive) {
    // A share whose root is not there: offered without being looked at, refused when chosen.
    setMountTableOverride(QByteArray("/dev/sda1 / ext4 rw 0 0\ntmpfs ") + QFile::encodeName(root().chopped(1)) +
                          " tmpfs rw 0 0\nserver:/x /mnt/gone-share nfs rw 0 0\n");
    FrmFile& f = open();
    int share = -1;
    for (int i = 0; i < f.Drive1->ListCount(); ++i)
        if (f.Drive1->List(i) == "/mnt/gone-share") share = i;
    ASSERT_GE(share, 0);
    f.Dir1->setPath(B());

    dialogs().answer(MsgResult::OK);
    // OK is queued for the unavailable-drive box that picking this share brings up.
    f.Drive1->pick(share);

    EXPECT_EQ(dialogs().texts().last(), "This Drive is currently unavailable.");
    EXPECT_EQ(f.Drive1->Drive(), root().chopped(1));
    // The drive's change ran again for the program's drive: the lists show its root.
    EXPECT_EQ(f.Dir1->Path(), root().chopped(1));
    EXPECT_EQ(f.BrowseFolder, root());
}

TEST_F(FrmFileTest, ChoosingADriveShowsItsRoot) {
    FrmFile& f = open();
    // Row 0 is the root from the mount override.
    f.Drive1->pick(0); // "/"
    EXPECT_EQ(f.Drive1->Drive(), "/");
    EXPECT_EQ(f.Dir1->Path(), "/");
    EXPECT_EQ(f.BrowseFolder, "/");
    EXPECT_EQ(dialogs().asked().size(), 1u);
}

// The installer lies in the program folder beside the program, and shows the program's icon from there.
TEST_F(FrmFileTest, ItsWindowShowsTheProgramsIcon) {
    // Copies the resource icon into P, the program folder, so applyProgramIcon finds it there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VA_RESOURCES_DIR "/Velmora Aster.ico"), P() + "Velmora Aster.ico"));
    applyProgramIcon();
    FrmFile& f = open();
    EXPECT_EQ(f.window()->windowIcon().availableSizes(), programIconSizes());
}

} // namespace
