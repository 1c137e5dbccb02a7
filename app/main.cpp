#include "app/ProgramState.h"
#include "platform/core/ProcessSetup.h"
#include "platform/forms/AfterFirstPaint.h"
#include "platform/forms/DesktopEntry.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/PrintSupportPreload.h"
#include "platform/forms/ProgramIcon.h"
#include "shell/modStartup.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::prepareProcess();
    platform::chooseQtPlatform(argc, argv);
    QApplication app(argc, argv);
    platform::applyProgramNames(platform::mainProgramNames());
    // The program ends through its own close sequence, never because a window was hidden.
    app.setQuitOnLastWindowClosed(false);
    platform::applyProgramLook();
    platform::applyProgramIcon();
    ConnectSubsystems();
    // A note's first open asks whether a printer is there, and loading the print support for that question
    // was most of the open. Its libraries come in behind the main window's first paint instead, which the
    // start does not wait for (bench/noteopen.sh 15 against the same build without it: 60.8 against 89.8 ms,
    // 0.68; it adds about 6 MB of mapped libraries to the running program).
    platform::afterFirstPaint([] { platform::loadPrintSupportInBackground(); });
    Main();
    if (platform::endRequested()) return 0;
    return app.exec();
}
