#pragma once

#include <QString>

// The program's entry and exit.

// Starts the program: one copy per program folder, the application paths, then the main window.
void Main();
// Errors that escape an event handler are reported through ReportError under the handler's name.
void InstallHandlerErrorReporter();
// AppPath, the screen's factors and TodaysDate.
void InitializeGlobals();
// Removes what saves killed part-way left beside the stores: in the program folder, its year folders and
// its holiday folder. Nothing else is touched.
void RemoveUnfinishedSaves();
// The program folder as AppPath holds it: ending in '/'.
QString ProgramFolderPath();
// Gives up this copy's hold on its program folder (before the folder itself goes, as in a test run).
void ReleaseInstanceLock();
// Unloads every loaded window, the most recently loaded first, and ends the program. Answers false,
// without ending, when a window kept itself open.
bool UnloadAllForms();
