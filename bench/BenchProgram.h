#pragma once

#include "app/ProgramState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinterBackend.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A program folder of its own with the shipped files, a fixed clock, boxes that answer themselves and a
// recording printer: what every benchmark runs in.
inline void copyTree(const QString& from, const QString& to) {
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

inline void setUpBenchProgram(const QTemporaryDir& dir) {
    using namespace platform;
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
}
