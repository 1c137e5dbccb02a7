#include "app/ProgramState.h"
#include "platform/core/ProcessSetup.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/ProgramIcon.h"
#include "shell/modStartup.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::prepareProcess();
    QApplication app(argc, argv);
    // The program ends through its own close sequence, never because a window was hidden.
    app.setQuitOnLastWindowClosed(false);
    platform::applyProgramLook();
    platform::applyProgramIcon();
    ConnectSubsystems();
    Main();
    if (platform::endRequested()) return 0;
    return app.exec();
}
