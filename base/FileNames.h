#pragma once

#include <QString>

// Names on disk: existence tests that ignore case, and the test of a name that a person or a data file gives.

// Existence tests that ignore case. `folderPath` ends in '/'.
bool FileExists(const QString& folderPath, const QString& fileName);
bool FolderExists(const QString& folderPath, const QString& folderName);

// True, after one message, when the name holds a character that file names cannot hold.
bool IllegalFileName(const QString& fileName);
