/*
 * Sets up the process, the Qt platform, the program's names, look and icon, then makes the
 * installer's window. It shows that window and runs the event loop only when no end was requested
 * by then.
 */
#include "installer/FrmFile.h"
#include "platform/core/ProcessSetup.h"
#include "platform/forms/DesktopEntry.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/ProgramIcon.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::prepareProcess();
    platform::chooseQtPlatform(argc, argv);
    QApplication app(argc, argv);
    platform::applyProgramNames(platform::upgradeManagerNames());
    // The installer ends when its window closes, through the window's own unload.
    app.setQuitOnLastWindowClosed(false);
    platform::applyProgramLook();
    platform::applyProgramIcon();
    FrmFile& window = frmFile();
    // An end requested while the window was being made returns 0, without showing the window or
    // entering the event loop.
    if (platform::endRequested()) return 0;
    window.Show();
    return app.exec();
}
