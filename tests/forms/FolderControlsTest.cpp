/*
 * Tests the drive, folder and file lists against a temporary tree made in the fixture's program
 * folder. The mount table is replaced so that the drive list sees a known set of volumes. Each
 * test builds a control on the host window and hangs lambdas on its events that record into
 * events_. It then drives the control through setters or simulated clicks and keys, and compares
 * paths, rows and the order of the events. Thrown errors are compared by their error number.
 */
#include "core/CoreTestSupport.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Volumes.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// The drive, folder and file lists on a shown host window, over a temporary tree (the program folder).
class FolderControlsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        host_ = std::make_unique<QWidget>();
        host_->resize(600, 400);
        tree_ = folder() + "tree";
        // The folder ".hidden" lets the sorting test show that hidden folders are left out, and
        // the upper-case "B" checks sorting without regard to case.
        for (const char* f : {"tree/a/deep", "tree/B", "tree/c", "tree/.hidden"})
            QDir().mkpath(folder() + f);
        // The table lists the root, the tree itself as a tmpfs volume, and an nfs mount at
        // "/mnt/gone", which the drive tests expect to be refused.
        setMountTableOverride(QByteArray("/dev/sda1 / ext4 rw 0 0\ntmpfs ") + QFile::encodeName(tree_) +
                              " tmpfs rw 0 0\nserver:/x /mnt/gone nfs rw 0 0\n");
    }
    void TearDown() override {
        host_.reset();
        setMountTableOverride(std::nullopt);
        ProgramFixture::TearDown();
    }
    void show() {
        host_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    }
    static QStringList rows(const ListBox& list) {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }
    // Gives a row's centre in viewport coordinates, which is where the simulated clicks are sent.
    static QPoint centreOf(const ListBox& list, int row) {
        return list.list()->visualItemRect(list.list()->item(row)).center();
    }

    std::unique_ptr<QWidget> host_;
    QString tree_;
    std::vector<std::string> events_;
};

TEST_F(FolderControlsTest, FolderListShowsThePathDownToItThenItsSubFoldersIndented) {
    DirListBox dir(host_.get(), "Dir1");
    dir.Change = [&] { events_.push_back("Change " + dir.Path().toStdString()); };
    dir.setPath(tree_ + "/A/"); // found without regard to case, the trailing '/' dropped

    const QString a = tree_ + "/a";
    EXPECT_EQ(dir.Path(), a);
    EXPECT_EQ(events_, std::vector<std::string>({"Change " + a.toStdString()}));
    const QStringList parts = a.split('/', Qt::SkipEmptyParts);
    // For example, if a is "/tmp/x/tree/a", parts are tmp, x, tree and a, so there are 6 rows:
    // "/", the four path rows, then "deep".
    ASSERT_EQ(dir.ListCount(), parts.size() + 2); // "/", each part, then "deep"
    EXPECT_EQ(dir.List(0), "/");
    EXPECT_EQ(dir.RowPath(0), "/");
    for (int i = 1; i <= parts.size(); ++i) {
        EXPECT_EQ(dir.List(i).trimmed(), parts[i - 1]);
        // Each row one step further in than the one above.
        EXPECT_GT(dir.List(i).size() - dir.List(i).trimmed().size(),
                  dir.List(i - 1).size() - dir.List(i - 1).trimmed().size());
    }
    EXPECT_EQ(dir.RowPath(parts.size()), a);
    EXPECT_EQ(dir.ListIndex(), parts.size());
    EXPECT_EQ(dir.RowPath(parts.size() + 1), a + "/deep");

    dir.setPath("/");
    EXPECT_EQ(dir.RowPath(0), "/");
    EXPECT_EQ(dir.ListIndex(), 0);
    // At the root, row 0 is current and the next row is a folder directly under "/", so its path
    // holds exactly one slash.
    EXPECT_EQ(dir.RowPath(1).count('/'), 1);
}

TEST_F(FolderControlsTest, FolderListSubFoldersSortedWithoutRegardToCaseWithoutHiddenOnes) {
    DirListBox dir(host_.get(), "Dir1");
    dir.setPath(tree_);
    // The rows after the current one are the sub-folders; their indent is stripped before they are
    // compared.
    EXPECT_EQ(rows(dir).mid(dir.ListIndex() + 1).replaceInStrings(QRegularExpression("^ +"), ""),
              QStringList({"a", "B", "c"}));
}

TEST_F(FolderControlsTest, FolderListThatCannotOpenAFolderThrowsAndStaysPut) {
    DirListBox dir(host_.get(), "Dir1");
    dir.setPath(tree_);
    const QStringList before = rows(dir);
    dir.Change = [&] { events_.push_back("Change"); };
    // errorNumberOf gives the number of the error the call throws (0 when none is thrown); the
    // path, the rows and the silence of Change show that nothing moved.
    EXPECT_EQ(errorNumberOf([&] { dir.setPath(tree_ + "/missing"); }), err::PathNotFound);
    EXPECT_EQ(dir.Path(), tree_);
    EXPECT_EQ(rows(dir), before);
    EXPECT_TRUE(events_.empty());
}

TEST_F(FolderControlsTest, FolderListClickSelectsAndDoubleClickOrEnterOpens) {
    DirListBox dir(host_.get(), "Dir1");
    dir.Move(0, 0, 6000, 5000);
    dir.setPath(tree_);
    dir.Click = [&] { events_.push_back("Click " + std::to_string(dir.ListIndex())); };
    dir.Change = [&] { events_.push_back("Change " + dir.Path().toStdString()); };
    show();
    const int aRow = dir.ListIndex() + 1;

    // A click and a Down arrow only move the selection: each fires Click with its new row, and
    // Path stays on the tree.
    QTest::mouseClick(dir.list()->viewport(), Qt::LeftButton, {}, centreOf(dir, aRow));
    QTest::keyClick(dir.list(), Qt::Key_Down);
    EXPECT_EQ(dir.Path(), tree_);
    EXPECT_EQ(events_,
              std::vector<std::string>({"Click " + std::to_string(aRow), "Click " + std::to_string(aRow + 1)}));

    events_.clear();
    // Return opens the selected row, "B" after the Down arrow, and fires Change alone.
    QTest::keyClick(dir.list(), Qt::Key_Return);
    EXPECT_EQ(dir.Path(), tree_ + "/B");
    EXPECT_EQ(events_, std::vector<std::string>({"Change " + (tree_ + "/B").toStdString()}));

    events_.clear();
    const int up = dir.ListIndex() - 1; // the tree's own row
    // The click on the tree's own row fires Click; the double click then opens that row and fires
    // Change with no second Click.
    QTest::mouseClick(dir.list()->viewport(), Qt::LeftButton, {}, centreOf(dir, up));
    QTest::mouseDClick(dir.list()->viewport(), Qt::LeftButton, {}, centreOf(dir, up));
    EXPECT_EQ(dir.Path(), tree_);
    EXPECT_EQ(events_, std::vector<std::string>({"Click " + std::to_string(up), "Change " + tree_.toStdString()}));
}

TEST_F(FolderControlsTest, FolderListReportsAFolderThePersonCannotOpen) {
    DirListBox dir(host_.get(), "Dir1");
    dir.setPath(tree_);
    const int aRow = dir.ListIndex() + 1;
    // Once the list is filled, removing "a" makes opening its row fail; the error goes to
    // OpenFailed and Path stays put.
    QDir(tree_ + "/a").removeRecursively(); // gone since the list was filled
    int reported = 0;
    dir.OpenFailed = [&](const RuntimeError& e) { reported = e.number(); };
    show();
    dir.list()->setCurrentRow(aRow);
    QTest::keyClick(dir.list(), Qt::Key_Return);
    EXPECT_EQ(reported, err::PathNotFound);
    EXPECT_EQ(dir.Path(), tree_);
}

TEST_F(FolderControlsTest, FileListShowsTheFolderFilesOfItsPatternAndAClickNamesOne) {
    // The files are two names that differ only in case, a text file, and a dot-file that matches
    // "*.qex" but must not be listed.
    for (const char* f : {"tree/Velmora Aster.qex", "tree/velmora aster.QEX", "tree/a.txt", "tree/.x.qex"}) {
        QFile file(folder() + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileListBox files(host_.get(), "FileList1");
    files.Move(0, 0, 6000, 5000);
    files.setPattern("*.qex");
    files.setPath(tree_ + "/");
    EXPECT_EQ(rows(files), QStringList({"Velmora Aster.qex", "velmora aster.QEX"}));
    // "*.*" adds a.txt, still sorted without regard to case, and the dot-file stays out.
    files.setPattern("*.*");
    EXPECT_EQ(rows(files), QStringList({"a.txt", "Velmora Aster.qex", "velmora aster.QEX"}));
    files.setPattern("*.qex");

    files.Click = [&] { events_.push_back(files.FileName().toStdString()); };
    show();
    QTest::mouseClick(files.list()->viewport(), Qt::LeftButton, {}, centreOf(files, 1));
    EXPECT_EQ(events_, std::vector<std::string>({"velmora aster.QEX"}));
    // Folder "a" holds only a sub-folder, so the list empties and FileName is empty.
    files.setPath(tree_ + "/a");
    EXPECT_TRUE(rows(files).isEmpty());
    EXPECT_EQ(files.FileName(), "");
}

TEST_F(FolderControlsTest, DriveListChoosesTheVolumeOfAPathAndFiresChangeOnChangesOnly) {
    DriveListBox drives(host_.get(), "Drive1");
    EXPECT_EQ(drives.Drive(), "");
    // The three rows come from the replaced table; no drive is chosen before setDrive.
    ASSERT_EQ(drives.ListCount(), 3);
    EXPECT_EQ(drives.List(0), "/");
    EXPECT_EQ(drives.List(1), "/mnt/gone");
    drives.Change = [&] { events_.push_back("Change " + drives.Drive().toStdString()); };

    // A path deep in the tree resolves to the tree's volume. Setting that same volume again adds
    // no Change, so only two Changes are recorded: one for the tree and one for pick(0).
    drives.setDrive(tree_ + "/a/deep");
    drives.setDrive(tree_);
    EXPECT_EQ(drives.Drive(), tree_);
    drives.pick(0);
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_EQ(events_, std::vector<std::string>({"Change " + tree_.toStdString(), "Change /"}));
}

TEST_F(FolderControlsTest, DriveListRefusesAVolumeItCannotOpen) {
    DriveListBox drives(host_.get(), "Drive1");
    drives.setDrive("/");
    drives.Change = [&] { events_.push_back("Change"); };
    // "/mnt/gone" is listed but cannot be opened; after both calls the drive is still "/" and no
    // Change has fired.
    EXPECT_EQ(errorNumberOf([&] { drives.setDrive("/mnt/gone/x"); }), err::DeviceUnavailable);
    EXPECT_EQ(errorNumberOf([&] { drives.setDrive("/proc/1"); }), 0); // "/" holds it: no volume of its own listed
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_TRUE(events_.empty());
}

} // namespace
