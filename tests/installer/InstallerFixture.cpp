/*
 * Sets up and tears down the installer tests' world and provides their file helpers. SetUp
 * destroys forms left from earlier tests, makes a temporary root holding P and B, points the
 * program folder at P, limits the visible volumes with a mount table override, and installs a
 * scripted dialog service and an end handler that sets a shared flag. TearDown clears each of
 * these again and deletes the temporary folder last.
 */
#include "InstallerFixture.h"

#include "platform/core/ProgramInfo.h"
#include "platform/core/Volumes.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <sys/stat.h>

void InstallerTest::SetUp() {
    platform::destroyAllForms();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    root_ = dir_->path() + "/";
    QDir().mkpath(P());
    QDir().mkpath(B());
    platform::setProgramFolder(root_ + "P");
    // The machine's own volumes stay out of the tests: the root and the test folder's own volume.
    platform::setMountTableOverride(QByteArray("/dev/sda1 / ext4 rw 0 0\ntmpfs ") + QFile::encodeName(dir_->path()) +
                                    " tmpfs rw 0 0\n");
    dialogs_ = std::make_shared<platform::ScriptedDialogService>();
    platform::setDialogService(dialogs_);
    // The lambda holds its own copy of the shared flag, so it stays valid for as long as the
    // handler is kept.
    auto ended = ended_;
    platform::setEndHandler([ended] { *ended = true; });
}

void InstallerTest::TearDown() {
    platform::destroyAllForms();
    platform::setDialogService(nullptr);
    platform::setEndHandler(nullptr);
    platform::setProgramFolder(QString());
    platform::setMountTableOverride(std::nullopt);
    QApplication::setWindowIcon(QIcon());
    // Deleted after the forms are destroyed and the program folder and mount override are cleared.
    dir_.reset();
}

void InstallerTest::put(const QString& path, const QByteArray& bytes, int mode) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    f.close();
    // chmod after writing sets the exact mode asked for, whatever the umask allowed at creation.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

void InstallerTest::makeFolder(const QString& path) const {
    ASSERT_TRUE(QDir().mkpath(path));
}

Listing InstallerTest::listing(const QString& folder) {
    Listing out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const std::string name = QDir(folder).relativeFilePath(path).toStdString();
        if (it.fileInfo().isDir()) {
            // Folders are keyed with a trailing '/' and have mode 0, which matches Entry's folder
            // form.
            out[name + "/"] = Entry{};
            continue;
        }
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        // Masking with 07777 keeps the permission and special bits and drops the file-type bits.
        out[name] = Entry{f.readAll().toStdString(), int(st.st_mode & 07777)};
    }
    return out;
}

QStringList InstallerTest::rootEntries() const {
    return QDir(root_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
