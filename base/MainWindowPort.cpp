/*
 * Keeps the main window's accessor, its loaded test and the save questions as function pointers
 * registered at start-up. It forwards the calls other windows make through them.
 */
#include "base/MainWindowPort.h"

#include "base/ShellState.h"

namespace {
MainWindowPort& (*theWindow)() = nullptr;
bool (*theLoadedTest)() = nullptr;
void (*theSaveQuestions)() = nullptr;
} // namespace

void RegisterMainWindow(MainWindowPort& (*window)(), bool (*loaded)()) {
    theWindow = window;
    theLoadedTest = loaded;
}

MainWindowPort& mainWindow() {
    return theWindow();
}

bool mainWindowLoaded() {
    // Answers false, without calling anything, before a loaded test has been registered.
    return theLoadedTest && theLoadedTest();
}

void RegisterSaveQuestions(void (*askToSaveChanges)()) {
    theSaveQuestions = askToSaveChanges;
}

void ShowDateInCombos() {
    mainWindow().showSelectedDate();
}

void AskToSaveChanges() {
    theSaveQuestions();
}

bool SaveQuestionsLetGoOn() {
    AskToSaveChanges();
    if (!CancelPressed) return true;
    CancelPressed = false;
    return false;
}
