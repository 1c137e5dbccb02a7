// The shared helpers of modMain that report errors, test names on disk and turn date texts around.

#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"
#include "shell/ShellState.h"
#include "shell/modMain.h"

#include <QFileInfo>

using platform::CrLf;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RuntimeError;

// The trailing blank line separates one entry from the next in the log.
QString ErrorReportText(const QString& procedureName, int32_t errorNumber, const QString& description) {
    return platform::formatDate(platform::now(), QStringLiteral("General Date")) + CrLf +
           QStringLiteral("An error occurred in ") + procedureName + QStringLiteral(".") + CrLf +
           QStringLiteral("Error Number: ") + QString::number(errorNumber) + CrLf +
           QStringLiteral("Error Description: ") + description + CrLf + CrLf;
}

// The box is shown before the log is written; a failed write gets a separate message of its own.
void ReportError(const QString& procedureName, int32_t errorNumber, const QString& description) {
    const QString text = ErrorReportText(procedureName, errorNumber, description);
    MsgBox(text, MsgButtons::OK, QStringLiteral("Program Error"), MsgIcon::None);
    WriteErrorLog(text);
}

void WriteErrorLog(const QString& logText) {
    const QString logName = QStringLiteral("Error.log");
    try {
        // An empty file is created only when no spelling of the name exists, so the search below
        // then finds it.
        if (!FileExists(AppPath, logName)) platform::writeAllBytes(AppPath + logName, QByteArray());
        // A log of another spelling ("error.LOG") is the same log and keeps its name.
        const QString path = platform::findNoCase(AppPath, logName, false).value_or(AppPath + logName);
        platform::appendText(path, logText);
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Error writing to Error.log."));
    }
}

bool FileExists(const QString& folderPath, const QString& fileName) {
    return platform::fileExistsNoCase(folderPath, fileName);
}

bool FolderExists(const QString& folderPath, const QString& folderName) {
    // "." and ".." are never sub-folders, and no entry's name holds a '/'.
    if (folderName.isEmpty() || folderName == u"." || folderName == u".." || folderName.contains(u'/')) return false;
    try {
        // A folder path that is missing or is not a folder answers false before any listing is
        // done.
        if (!QFileInfo(folderPath).isDir()) return false;
        return platform::folderExistsNoCase(folderPath, folderName);
    } catch (const RuntimeError& e) {
        MsgBox(QStringLiteral("Error encountered during Events Folder check.") + CrLf +
               QStringLiteral("Error Number: ") + QString::number(e.number()) + CrLf +
               QStringLiteral("Error Description: ") + e.description());
        return false;
    }
}

QString ReverseDate(const QString& dateText, bool fullDate) {
    using platform::left;
    using platform::mid;
    using platform::right;
    try {
        // mid is 1-based: "12/34/56" becomes "34/12/56", and in short form "12/34" becomes
        // "34/12".
        if (fullDate) return mid(dateText, 4, 2) + u'/' + mid(dateText, 1, 2) + u'/' + right(dateText, 2);
        return right(dateText, 2) + u'/' + left(dateText, 2);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ReverseDate"), e.number(), e.description());
        return QString();
    }
}

// The check stops at the first illegal character found, so the message appears once.
bool IllegalFileName(const QString& fileName) {
    static const QString illegal = QStringLiteral("/\\:*?<>|");
    try {
        for (const QChar c : illegal) {
            if (fileName.contains(c)) {
                MsgBox(QStringLiteral("Action Cancelled. File Name cannot include any of ") + CrLf +
                       QStringLiteral("the following characters: / \\ : * ? < > |"));
                return true;
            }
        }
        return false;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("IllegalFileName"), e.number(), e.description());
        return false;
    }
}

void CheckForPrinter() {
    // The printer is assumed present until the probe fails with the printer error itself.
    PrinterAvailable = true;
    try {
        // Asking for the font count serves as the probe; its value is discarded.
        platform::Printer().fontCount();
    } catch (const RuntimeError& e) {
        // Only "no printer" means there is none; any other trouble is left to the print commands.
        if (e.number() == platform::err::PrinterError) PrinterAvailable = false;
    }
}

bool PrinterIsAvailable() {
    // A direct call to CheckForPrinter probes again and overwrites the kept answer; this function
    // probes only while the answer is unknown.
    if (!PrinterAvailable.known()) CheckForPrinter();
    return PrinterAvailable;
}
