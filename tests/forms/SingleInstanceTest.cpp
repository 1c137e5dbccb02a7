/*
 * Tests SingleInstance, which claims a folder through a ".instance.lock" file holding the owner's
 * process id, program name and host name. tryAcquire refuses while another live owner holds the
 * file, whatever its age, and takes over a file left by a process that is gone. release and
 * destruction delete the file. A folder where no lock file can be made is refused without
 * reporting another copy, and the refusal's description names the folder.
 */
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::SingleInstance;

namespace {

QString lockPath(const QTemporaryDir& dir) {
    return dir.path() + "/.instance.lock";
}

// A lock file as a copy with that process id and name would have left it.
void writeLockFile(const QString& path, qint64 pid, const QString& appName) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line is the process id, the only line lockOwnerPid reads.
    f.write(QByteArray::number(pid) + '\n' + appName.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
}

qint64 lockOwnerPid(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Gives -1 when the file cannot be opened.
    return f.readLine().trimmed().toLongLong();
}

} // namespace

TEST(SingleInstanceTest, ASecondCopyInTheSameFolderIsRefusedUntilTheFirstReleases) {
    QTemporaryDir dir;
    SingleInstance first, second;
    ASSERT_TRUE(first.tryAcquire(dir.path()));
    EXPECT_TRUE(first.isHeld());
    EXPECT_TRUE(QFileInfo::exists(lockPath(dir)));
    EXPECT_EQ(lockOwnerPid(lockPath(dir)), QCoreApplication::applicationPid());

    EXPECT_FALSE(second.tryAcquire(dir.path()));
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_FALSE(second.isHeld());
    EXPECT_FALSE(second.tryAcquire(dir.path())) << "asking again changes nothing";

    first.release();
    EXPECT_FALSE(first.isHeld());
    EXPECT_FALSE(QFileInfo::exists(lockPath(dir)));
    EXPECT_TRUE(second.tryAcquire(dir.path()));
    // Once the second copy holds the lock, the first is refused in turn.
    EXPECT_FALSE(first.tryAcquire(dir.path()));
}

TEST(SingleInstanceTest, TwoFoldersNeverBlockEachOther) {
    QTemporaryDir one, two;
    SingleInstance a, b;
    EXPECT_TRUE(a.tryAcquire(one.path()));
    EXPECT_TRUE(b.tryAcquire(two.path()));
    EXPECT_TRUE(QFileInfo::exists(lockPath(one)));
    EXPECT_TRUE(QFileInfo::exists(lockPath(two)));
}

TEST(SingleInstanceTest, TheLockGoesWithTheObject) {
    QTemporaryDir dir;
    {
        SingleInstance running;
        ASSERT_TRUE(running.tryAcquire(dir.path()));
    }
    // Destroying the holder removes the file without any release call.
    EXPECT_FALSE(QFileInfo::exists(lockPath(dir)));
    SingleInstance next;
    EXPECT_TRUE(next.tryAcquire(dir.path()));
}

TEST(SingleInstanceTest, TheLockOfACrashedCopyIsTakenOver) {
    QTemporaryDir dir;
    // A process that has come and gone leaves an id that no running process has.
    QProcess gone;
    // "true" exits at once, so once it has finished its id belongs to no running process.
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // The program name matches this test executable, so only the dead process id can make the lock
    // free to take.
    writeLockFile(lockPath(dir), deadPid, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    SingleInstance copy;
    EXPECT_TRUE(copy.tryAcquire(dir.path()));
    // Taking over rewrites the file under this process's id.
    EXPECT_EQ(lockOwnerPid(lockPath(dir)), QCoreApplication::applicationPid());
}

TEST(SingleInstanceTest, ALockHeldByAnotherLiveProcessBlocksHoweverOldItIs) {
    QTemporaryDir dir;
    QProcess other;
    other.start("sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted());
    writeLockFile(lockPath(dir), other.processId(), "sleep");
    // Old enough that an age limit would call it stale.
    QFile lock(lockPath(dir));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // Backdating the file by 30 days shows that age alone does not free a lock.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance copy;
    EXPECT_FALSE(copy.tryAcquire(dir.path()));

    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    // Once the owner is killed, the same object succeeds on its next try.
    EXPECT_TRUE(copy.tryAcquire(dir.path()));
}

TEST(SingleInstanceTest, AFolderThatCannotHoldTheLockRefusesWithoutBlamingAnotherCopy) {
    QTemporaryDir dir;
    // Root may write anywhere, so the folders that cannot hold a lock are ones where no file can be made.
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken/.instance.lock/inside"));
    for (const QString& folder : {dir.path() + "/missing", dir.path() + "/taken"}) {
        SCOPED_TRACE(folder.toStdString());
        SingleInstance copy;
        EXPECT_FALSE(copy.tryAcquire(folder));
        EXPECT_FALSE(copy.isHeld());
        EXPECT_FALSE(copy.heldElsewhere());
        EXPECT_TRUE(copy.failureDescription().contains(folder)) << copy.failureDescription().toStdString();
    }
}
