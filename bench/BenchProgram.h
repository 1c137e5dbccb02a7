#pragma once

#include "app/ProgramState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "shell/modStartup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A program folder of its own with the shipped files, a fixed clock, and boxes that answer themselves.
inline void setUpBenchProgram(const QTemporaryDir& dir) {
    const QString from = QStringLiteral(VA_RESOURCES_DIR);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir())
            QDir().mkpath(dir.path() + "/" + rel);
        else
            QFile::copy(src, dir.path() + "/" + rel);
    }
    platform::setProgramFolder(dir.path());
    platform::setFixedNow(platform::dateSerial(2010, 3, 15) + platform::timeSerial(9, 30, 0));
    auto dialogs = std::make_shared<platform::ScriptedDialogService>();
    dialogs->setAutoAcknowledge(true);
    platform::setDialogService(dialogs);
    platform::setPrinterBackend(std::make_shared<platform::RecordingPrinterBackend>());
    platform::resetPrinter();
    platform::setEndHandler([] {});
    ResetProgramState();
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
