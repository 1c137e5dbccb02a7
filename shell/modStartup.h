#pragma once

#include <QString>

// The program's entry and exit.

// Starts the program: one copy per program folder, the application paths, then the main window.
void Main();
// AppPath, the screen's factors and TodaysDate.
void InitializeGlobals();
// The program folder as AppPath holds it: ending in '/'.
QString ProgramFolderPath();
// Unloads every loaded window, the most recently loaded first, and ends the program. Answers false,
// without ending, when a window kept itself open.
bool UnloadAllForms();
