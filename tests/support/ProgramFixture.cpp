/*
 * Gives each test a temporary program folder and puts the platform's clock, dialogs, printer and
 * screen into a known state in SetUp, then undoes those settings and deletes the folder in
 * TearDown. The folder is filled with the shipped resources, except the pictures folder, which is
 * a symbolic link to the one shared copy. TearDown fails any test that changed that shared copy
 * through the link and restores the copy for the tests after it. The file helpers take paths
 * relative to the folder, and writeFile and removeFile first swap the link for a private copy when
 * the path lies under the pictures.
 */
#include "support/ProgramFixture.h"

#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "support/SharedPictures.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QTest>

namespace {
const QString Pictures = QStringLiteral("Images");

// The match ignores case and needs the slash, so "images/a.png" counts but the bare folder name
// does not.
bool namesAPicture(const QString& relative) {
    return relative.startsWith(Pictures + u'/', Qt::CaseInsensitive);
}
} // namespace

platform::Date ProgramFixture::defaultNow() {
    return platform::dateSerial(2010, 3, 15) + platform::timeSerial(9, 30, 0);
}

void ProgramFixture::SetUp() {
    platform::destroyAllForms();
    QLocale::setDefault(QLocale::c());
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    folder_ = dir_->path() + "/";
    // The pictures folder is left out so that the link below can take its name; QFile::link fails
    // when an entry already stands there.
    copyTree(QStringLiteral(VA_RESOURCES_DIR), dir_->path(), Pictures);
    ASSERT_TRUE(QFile::link(SharedPictures::instance().folder(), folder_ + Pictures));
    // As the build lays the program folder out: the holiday files' folder ships empty.
    QDir().mkpath(folder_ + QStringLiteral("Holidays"));
    platform::setProgramFolder(dir_->path());
    platform::setFixedNow(defaultNow());
    dialogs_ = std::make_shared<platform::ScriptedDialogService>();
    platform::setDialogService(dialogs_);
    auto printers = std::make_shared<platform::RecordingPrinterBackend>();
    platform::setPrinterBackend(printers);
    platform::resetPrinter();
    platform::setEndHandler([] {});
    platform::setPopupHandler(nullptr);
    platform::setScreenSizeOverride(0, 0);
    ResetProgramState();
    // Set from folder_, so it ends in '/' as well.
    AppPath = folder_;
    InstallHandlerErrorReporter();
}

void ProgramFixture::TearDown() {
    // Checked only while the link is still in place: once ownPictures has replaced it, the changes
    // are the test's own and vanish with the folder.
    if (QFileInfo(folder_ + Pictures).isSymLink() && !SharedPictures::instance().unchanged()) {
        ADD_FAILURE() << "the test changed the pictures every test shares: call ownPictures() first (writeFile and "
                         "removeFile do)";
        // Restoring keeps one faulty test from failing every test after it.
        SharedPictures::instance().restore();
    }
    platform::destroyAllForms();
    platform::setDialogService(nullptr);
    platform::setPrinterBackend(nullptr);
    platform::resetPrinter();
    platform::useSystemClock();
    platform::setScreenSizeOverride(0, 0);
    // The program's icon, where a test applied it, is Qt's again.
    QApplication::setWindowIcon(QIcon());
    ResetProgramState();
    ReleaseInstanceLock();
    dir_.reset();
}

void ProgramFixture::ownPictures() const {
    const QString link = folder_ + Pictures;
    // A second call finds a real folder and does nothing.
    if (!QFileInfo(link).isSymLink()) return;
    // Removes the link only, so the shared copy stays; the private copy is then made from the
    // shipped resources.
    QFile::remove(link);
    copyTree(QStringLiteral(VA_RESOURCES_DIR) + u'/' + Pictures, link);
}

void ProgramFixture::writeFile(const QString& relative, const QByteArray& bytes) const {
    if (namesAPicture(relative)) ownPictures();
    QString p = folder_ + relative;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ProgramFixture::readFile(const QString& relative) const {
    QFile f(folder_ + relative);
    // A file that is missing reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool ProgramFixture::exists(const QString& relative) const {
    return QFileInfo::exists(folder_ + relative);
}

void ProgramFixture::removeFile(const QString& relative) const {
    if (namesAPicture(relative)) ownPictures();
    QFile::remove(folder_ + relative);
}

FrmMain& ProgramFixture::showMainWindow() {
    FrmMain& f = frmMain();
    f.Show();
    EXPECT_TRUE(waitUntilActive(f.window()));
    return f;
}

void ProgramFixture::setNow(platform::Date moment) {
    platform::setFixedNow(moment);
}

int ProgramFixture::errorReportsOf(const QString& procedure) const {
    int n = 0;
    // Counts every matching box; for procedure "LoadAlerts" the text must contain "An error
    // occurred in LoadAlerts.".
    for (const auto& a : dialogs_->asked())
        if (a.title == QStringLiteral("Program Error") && a.text.contains("An error occurred in " + procedure + "."))
            ++n;
    return n;
}
