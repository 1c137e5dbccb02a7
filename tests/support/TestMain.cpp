#include "app/ProgramState.h"
#include "platform/forms/Look.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Headless unless told otherwise; must be set before QApplication exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::applyProgramLook();
    // The subsystems are tied to the views once, as the program ties them at its start.
    ConnectSubsystems();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
