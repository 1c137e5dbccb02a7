#pragma once

#include "installer/FileOperations.h"
#include <QString>

// The installer's shared procedures and texts.

inline const QString InstallerTitle = QStringLiteral("Velmora Upgrade Manager");
inline const QString ExeName = QStringLiteral("Velmora Aster.exe");
inline const QString OldName = QStringLiteral("Velmora Aster.old");
inline const QString UpgradeName = QStringLiteral("Velmora Aster.qex");

// A message box of the installer: its title and an OK button.
void InstallerMsg(const QString& text);

// A folder path as the installer keeps it: ending in "/", which is added unless it is there (the root).
QString WithTrailingSlash(const QString& folder);

// Deletes `folder`'s file `name` (found without regard to case), clearing its attributes first. A failure is
// told in the installer's box; the caller goes on.
void DeleteFile(const QString& folder, const QString& name, FileOperations& ops = platformFileOperations());
