#include "shell/modStartup.h"

#include "platform/core/Clock.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SingleInstance.h"
#include "shell/FrmMain.h"
#include "shell/ShellState.h"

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

void Main() {
    const QString folder = programFolder();
    if (!instanceLock().isHeld() || lockedFolder() != folder) {
        if (!instanceLock().tryAcquire(folder)) {
            lockedFolder().clear();
            MsgBox(QStringLiteral("Another instance of this application is already running."));
            End();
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
    try {
        frmMain().Show();
    } catch (const RuntimeError& e) {
        if (e.number() != err::FileNotFound) return;
    }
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
