#include "shell/modStartup.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "formats/OwnFileNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/HandlerGuard.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SingleInstance.h"
#include "shell/FrmMain.h"

#include <algorithm>

using namespace platform;

namespace {
// Held for the whole run, so that a second copy in the same folder sees it.
SingleInstance& instanceLock() {
    static SingleInstance lock;
    return lock;
}
// The folder that lock belongs to: a lock on another folder says nothing about this one.
QString& lockedFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolderPath() {
    QString folder = programFolder();
    if (!folder.endsWith(QChar('/'))) folder += QChar('/');
    return folder;
}

void InitializeGlobals() {
    AppPath = ProgramFolderPath();
    TwipsPerPixelX = float(twipsPerPixelX());
    TwipsPerPixelY = float(twipsPerPixelY());
    TodaysDate = today();
}

void InstallHandlerErrorReporter() {
    setHandlerErrorReporter([](const QString& handlerName, int number, const QString& description) {
        ReportError(handlerName, number, description);
    });
}

namespace {
bool isYearFolder(const QString& name) {
    return name.size() == 4 && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

void RemoveUnfinishedSaves() {
    // Each folder's temporaries only of the files the program writes there: anything else is a person's.
    removeUnfinishedSaves(AppPath, IsProgramFolderFile);
    if (const auto holidays = findNoCase(AppPath, QStringLiteral("Holidays"), true))
        removeUnfinishedSaves(*holidays, IsHolidaysFolderFile);
    QStringList folders;
    try {
        folders = subFolders(AppPath);
    } catch (const RuntimeError&) {
        return;
    }
    for (const QString& name : folders)
        if (isYearFolder(name)) removeUnfinishedSaves(AppPath + name, IsYearFolderFile);
}

namespace {
// The start up to the main window shown; it returns early when the program cannot go on.
void StartProgram() {
    const QString folder = programFolder();
    if (!instanceLock().isHeld() || lockedFolder() != folder) {
        if (!instanceLock().tryAcquire(folder)) {
            lockedFolder().clear();
            if (instanceLock().heldElsewhere()) {
                MsgBox(QStringLiteral("Another instance of this application is already running."));
            } else {
                // Not a second copy: the folder itself refused the lock, and the person is told why.
                AppPath = ProgramFolderPath();
                ReportError(QStringLiteral("Main"), err::PathFileAccess, instanceLock().failureDescription());
            }
            return;
        }
        lockedFolder() = folder;
    }
    try {
        InitializeGlobals();
    } catch (const RuntimeError& e) {
        // A missing file lets the start go on; anything else ends it quietly.
        if (e.number() != err::FileNotFound) return;
    }
    // Only now that this copy holds the folder: another copy's save under way would look the same.
    RemoveUnfinishedSaves();
    try {
        frmMain().Show();
    } catch (const RuntimeError& e) {
        if (e.number() != err::FileNotFound) return;
    }
}
} // namespace

void Main() {
    InstallHandlerErrorReporter();
    StartProgram();
    // A start that ended before the main window showed leaves nothing to close the program with; waiting
    // unseen would keep the folder's lock from every later start.
    if (!frmMainLoaded() || !frmMain().Visible()) {
        if (instanceLock().isHeld() && lockedFolder() == programFolder()) ReleaseInstanceLock();
        End();
    }
}

void ReleaseInstanceLock() {
    instanceLock().release();
    lockedFolder().clear();
}

bool UnloadAllForms() {
    const std::vector<Form*> forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (f->unloading()) continue;
        bool gone = true;
        try {
            gone = Unload(*f);
        } catch (const std::exception&) {
            gone = true;
        }
        if (!gone) return false;
    }
    End();
    return true;
}
