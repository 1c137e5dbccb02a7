// Names on disk, tested without regard to case, and names that no file can have.

#include "base/FileNames.h"

#include "base/ErrorReport.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

#include <QFileInfo>

using platform::CrLf;
using platform::MsgBox;
using platform::RuntimeError;

bool FileExists(const QString& folderPath, const QString& fileName) {
    // Hands the test to the platform's case-insensitive lookup inside folderPath.
    return platform::fileExistsNoCase(folderPath, fileName);
}

bool FolderExists(const QString& folderPath, const QString& folderName) {
    // "." and ".." are never sub-folders, and no entry's name holds a '/'.
    if (folderName.isEmpty() || folderName == u"." || folderName == u".." || folderName.contains(u'/')) return false;
    try {
        // A parent path that is missing or is not a folder answers false before any listing of it
        // is asked for.
        if (!QFileInfo(folderPath).isDir()) return false;
        return platform::folderExistsNoCase(folderPath, folderName);
    } catch (const RuntimeError& e) {
        MsgBox(QStringLiteral("Error encountered during Events Folder check.") + CrLf +
               QStringLiteral("Error Number: ") + QString::number(e.number()) + CrLf +
               QStringLiteral("Error Description: ") + e.description());
        // After the message the folder counts as absent, so callers go on as if it did not exist.
        return false;
    }
}

bool IllegalFileName(const QString& fileName) {
    // These are the characters the message below lists, in the same order.
    static const QString illegal = QStringLiteral("/\\:*?<>|");
    try {
        for (const QChar c : illegal) {
            // The search runs over the illegal characters, not over the name, so the message
            // appears at most once for a name; "a*b:c" stops at ':', which the list checks before
            // '*'.
            if (fileName.contains(c)) {
                MsgBox(QStringLiteral("Action Cancelled. File Name cannot include any of ") + CrLf +
                       QStringLiteral("the following characters: / \\ : * ? < > |"));
                return true;
            }
        }
        // An empty name holds none of them and passes.
        return false;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("IllegalFileName"), e.number(), e.description());
        // A caught error is reported and answers false, so the caller treats the name as legal.
        return false;
    }
}
