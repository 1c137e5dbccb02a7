#pragma once

#include "app/ProgramState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"

#include "platform/forms/Look.h"
#include "shell/modStartup.h"
#include "support/CopyTree.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

// A program folder of its own with the shipped files, a fixed clock (15 March 2010), boxes that answer
// themselves and a recording printer: what every benchmark runs against.
inline std::shared_ptr<platform::ScriptedDialogService> SetUpBenchProgram(const QTemporaryDir& dir) {
    copyTree(QStringLiteral(VA_RESOURCES_DIR), dir.path());
    // The program never makes the holidays folder; the build lays it out, so the benchmark does too.
    QDir().mkpath(dir.path() + "/Holidays");
    platform::setProgramFolder(dir.path());
    platform::setFixedNow(platform::dateSerial(2010, 3, 15) + platform::timeSerial(9, 30, 0));
    auto dialogs = std::make_shared<platform::ScriptedDialogService>();
    dialogs->setAutoAcknowledge(true);
    platform::setDialogService(dialogs);
    platform::setPrinterBackend(std::make_shared<platform::RecordingPrinterBackend>());
    platform::resetPrinter();
    platform::setEndHandler([] {});
    ResetProgramState();
    return dialogs;
}

// The main of a benchmark program: offscreen unless told otherwise, its own program folder, then the
// benchmarks named on the command line. `prepare` gets the dialog script.
template <class F> int RunBenchProgram(int argc, char** argv, F&& prepare) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    platform::applyProgramLook();
    ConnectSubsystems();
    QTemporaryDir dir;
    prepare(SetUpBenchProgram(dir));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows and the folder's lock go while the temporary program folder still exists.
    platform::destroyAllForms();
    ReleaseInstanceLock();
    return 0;
}

// Each run starts from a program that has never started, as a double-click on the program does; only the
// start-up itself is timed.
inline void timeStartUps(benchmark::State& state) {
    for (auto _ : state) {
        platform::destroyAllForms();
        ResetProgramState();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        Main();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

// The same, for benchmarks that need no dialog script.
int runBenchmarks(int argc, char** argv);
