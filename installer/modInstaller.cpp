/*
 * Holds the installer's shared helpers: its message box, the folder path form that ends in '/',
 * and a file delete whose failure is shown to the person, not thrown.
 */
#include "installer/modInstaller.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

using namespace platform;

void InstallerMsg(const QString& text) {
    MsgBox(text, MsgButtons::OK, InstallerTitle);
}

QString WithTrailingSlash(const QString& folder) {
    // A root "/" already ends in '/' and comes back unchanged; "C:/App" gives "C:/App/".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void DeleteFile(const QString& folder, const QString& name, FileOperations& ops) {
    try {
        // A file without write permission would refuse to go.
        if (const auto real = ops.findFile(folder, name)) ops.setNormalAttributes(*real);
        ops.removeFile(folder + name);
    } catch (const RuntimeError& e) {
        InstallerMsg(QStringLiteral("An Error occurred trying to delete the file.") + CrLf +
                     QStringLiteral("Number: ") + QString::number(e.number()) + CrLf + QStringLiteral("Description: ") +
                     e.description());
    }
}
