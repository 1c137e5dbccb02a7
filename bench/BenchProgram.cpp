/*
 * Sets up a benchmark run that needs no dialog script: an offscreen Qt application, a temporary
 * copy of the shipped resources as the program folder, a fixed clock, dialogs that answer
 * themselves and a recording printer, then the benchmarks named on the command line. At the end
 * the windows close and the instance lock is released before the temporary folder is removed at
 * scope exit.
 */
#include "BenchProgram.h"

#include "app/ProgramState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

// Copies every file and folder under from into to, keeping their relative paths; QFile::copy
// leaves an existing file in place.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir())
            QDir().mkpath(to + "/" + rel);
        else
            QFile::copy(src, to + "/" + rel);
    }
}

} // namespace

int runBenchmarks(int argc, char** argv) {
    // An explicit QT_QPA_PLATFORM wins; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing a benchmark's last window must not end the application.
    app.setQuitOnLastWindowClosed(false);
    applyProgramLook();
    QTemporaryDir dir;
    copyTree(QStringLiteral(VA_RESOURCES_DIR), dir.path());
    setProgramFolder(dir.path());
    setFixedNow(dateSerial(2010, 3, 15) + timeSerial(9, 30, 0));
    auto dialogs = std::make_shared<ScriptedDialogService>();
    dialogs->setAutoAcknowledge(true);
    setDialogService(dialogs);
    setPrinterBackend(std::make_shared<RecordingPrinterBackend>());
    resetPrinter();
    setEndHandler([] {});
    ResetProgramState();
    benchmark::Initialize(&argc, argv);
    // Unknown switches end the run with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows and the folder's lock go while the temporary program folder still exists.
    destroyAllForms();
    ReleaseInstanceLock();
    return 0;
}
