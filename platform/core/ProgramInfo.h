#pragma once

#include <QString>

namespace platform {

// The program folder: the folder of the running executable, or one that a test points at. No trailing '/'.
QString programFolder();
void setProgramFolder(const QString& folder);

// The program's title and version, from one place.
QString programTitle(); // "Velmora Aster"
int versionMajor();
int versionMinor();
int versionRevision();
QString versionComments();

} // namespace platform
