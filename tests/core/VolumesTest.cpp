/*
 * Tests mountedVolumes and volumeOf against mount tables handed in through setMountTableOverride,
 * one "device mountpoint type options" line per mount. The fixture builds a temporary tree with
 * two folders, a program folder and a plain file. table() writes that tree's path wherever a
 * case's text has '$'. The cases check which roots are listed, in what order, and which root a
 * path belongs to.
 */
#include "platform/core/Volumes.h"
#include "CoreTestSupport.h"
#include "platform/core/ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;

namespace {

// Each case hands in a mount table of its own, with real folders of a temporary tree where a root must be
// looked at.
class VolumesTest : public CoreTest {
protected:
    // The folders are made here so that local roots pointing at them exist when looked at, and "my
    // disk" carries a space.
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        base_ = dir_.path();
        QDir().mkpath(base_ + "/disk");
        QDir().mkpath(base_ + "/my disk");
        QDir().mkpath(base_ + "/prog/sub");
        // An empty file is used as a mount point that is not a folder.
        QFile f(base_ + "/hosts");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        setProgramFolder(base_ + "/prog/sub");
    }
    void TearDown() override {
        // nullopt puts back the machine's own table, and the empty folder puts back the
        // executable's folder.
        setMountTableOverride(std::nullopt);
        setProgramFolder(QString());
        CoreTest::TearDown();
    }
    // The text is copied before replace modifies it, then encoded to bytes as a table file would
    // hold them.
    void table(const QString& text) { setMountTableOverride(QFile::encodeName(QString(text).replace("$", base_))); }

    QTemporaryDir dir_;
    QString base_;
};

TEST_F(VolumesTest, ListsTheFolderRootsSortedWithoutTheSystemsTrees) {
    table("/dev/sda1 / ext4 rw 0 0\n"
          "proc /proc proc rw 0 0\n"
          "sysfs /sys sysfs rw 0 0\n"
          "devpts /dev/pts devpts rw 0 0\n"
          "tmpfs /run/user/0 tmpfs rw 0 0\n"
          "/dev/sdb1 $/disk ext4 rw 0 0\n"
          "/dev/sdb1 $/disk ext4 rw 0 0\n" // mounted twice, listed once
          "/dev/sdc1 $/my\\040disk vfat rw 0 0\n"
          "/dev/sda1 $/hosts ext4 rw 0 0\n"  // a file bound in: no folder
          "/dev/sdd1 $/gone ext4 rw 0 0\n"); // its root is not there
    // /proc, /sys, /dev/pts and /run/user/0 are dropped. \040 is decoded to a space, the doubled
    // disk appears once, and the file and the missing root are left out.
    EXPECT_EQ(mountedVolumes(), QStringList({"/", base_ + "/disk", base_ + "/my disk"}));
}

TEST_F(VolumesTest, NetworkRootsAreListedWithoutBeingLookedAt) {
    table("/dev/sda1 / ext4 rw 0 0\n"
          "server:/export $/nfs-gone nfs4 rw 0 0\n"
          "//server/share $/smb-gone cifs rw 0 0\n"
          "systemd-1 $/auto-gone autofs rw 0 0\n");
    // Network and automount roots are listed even though none of them exists, sorted by path.
    EXPECT_EQ(mountedVolumes(), QStringList({"/", base_ + "/auto-gone", base_ + "/nfs-gone", base_ + "/smb-gone"}));
}

TEST_F(VolumesTest, TheProgramFoldersVolumeIsAlwaysListed) {
    table("/dev/sda1 / ext4 rw 0 0\ntmpfs $/prog tmpfs rw 0 0\n");
    setProgramFolder(base_ + "/prog/sub");
    EXPECT_EQ(mountedVolumes(), QStringList({"/", base_ + "/prog"}));
    // Even under a tree that is otherwise left out, and with no table at all.
    table("tmpfs /run/media tmpfs rw 0 0\n");
    setProgramFolder("/run/media/stick");
    // /run/media is listed only because the program folder lies under it, and "/" is absent
    // because this table lacks it.
    EXPECT_EQ(mountedVolumes(), QStringList({"/run/media"}));
    table("");
    EXPECT_EQ(mountedVolumes(), QStringList({"/"}));
}

TEST_F(VolumesTest, VolumeOfAPathIsTheLongestRootAboveIt) {
    table("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /mnt/a ext4 rw 0 0\n/dev/sdc1 /mnt/a/b ext4 rw 0 0\n");
    // A root counts only when it matches whole path components, so "/mnt/a/bc" belongs to "/mnt/a"
    // and "/mnt/ab" belongs to "/". A trailing slash is ignored.
    EXPECT_EQ(volumeOf("/mnt/a/b/c/"), "/mnt/a/b");
    EXPECT_EQ(volumeOf("/mnt/a/bc"), "/mnt/a");
    EXPECT_EQ(volumeOf("/mnt/a"), "/mnt/a");
    EXPECT_EQ(volumeOf("/mnt/ab"), "/");
    table("");
    EXPECT_EQ(volumeOf("/home/x"), "/");
}

TEST_F(VolumesTest, TheMachinesOwnTableListsTheRoot) {
    // This reads the machine's real table, where the root must appear.
    setMountTableOverride(std::nullopt);
    setProgramFolder("/");
    EXPECT_TRUE(mountedVolumes().contains("/"));
}

} // namespace
