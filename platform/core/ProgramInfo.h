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

// Each of the two programs as a desktop knows it: the executable's file name, and the caption of the
// shortcut that starts it, which names its desktop entry ("<caption>.desktop").
struct ProgramNames {
    QString executable;
    QString shortcutCaption;
};
ProgramNames mainProgramNames();
ProgramNames upgradeManagerNames();

} // namespace platform
