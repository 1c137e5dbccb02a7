#pragma once

#include "installer/FileOperations.h"
#include <QString>

// Puts the upgrade file `chosenFile` of `chosenFolder` in place of the executable of `programFolder` (both
// folders ending in "/"), keeping the replaced executable as "Velmora Aster.old", and tells the person how it
// went. Until the new executable is in place nothing is deleted or overwritten but an upgrade file copied in:
// a failing step undoes the steps before it, so the folder keeps its executable. Answers whether the upgrade
// is in place.
bool SwapInUpgrade(const QString& programFolder, const QString& chosenFolder, const QString& chosenFile,
                   FileOperations& ops = platformFileOperations());
