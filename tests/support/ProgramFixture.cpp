#include "support/ProgramFixture.h"

#include "app/ProgramState.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "shell/ShellState.h"
#include "shell/modStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

namespace {
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString src = it.next();
        QString rel = QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir()) QDir().mkpath(to + "/" + rel);
        else QFile::copy(src, to + "/" + rel);
    }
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
    copyTree(QStringLiteral(VA_RESOURCES_DIR), dir_->path());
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
    AppPath = folder_;
    InstallHandlerErrorReporter();
}

void ProgramFixture::TearDown() {
    platform::destroyAllForms();
    platform::setDialogService(nullptr);
    platform::setPrinterBackend(nullptr);
    platform::resetPrinter();
    platform::useSystemClock();
    platform::setScreenSizeOverride(0, 0);
    ResetProgramState();
    ReleaseInstanceLock();
    dir_.reset();
}

void ProgramFixture::writeFile(const QString& relative, const QByteArray& bytes) const {
    QString p = folder_ + relative;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ProgramFixture::readFile(const QString& relative) const {
    QFile f(folder_ + relative);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool ProgramFixture::exists(const QString& relative) const { return QFileInfo::exists(folder_ + relative); }

void ProgramFixture::removeFile(const QString& relative) const { QFile::remove(folder_ + relative); }

FrmMain& ProgramFixture::showMainWindow() {
    FrmMain& f = frmMain();
    f.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    return f;
}

void ProgramFixture::setNow(platform::Date moment) { platform::setFixedNow(moment); }

int ProgramFixture::errorReportsOf(const QString& procedure) const {
    int n = 0;
    for (const auto& a : dialogs_->asked())
        if (a.title == QStringLiteral("Program Error") && a.text.contains("An error occurred in " + procedure + "."))
            ++n;
    return n;
}
