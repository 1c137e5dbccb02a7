// The error reporter: one text for the box and for Error.log.

#include "base/ErrorReport.h"

#include "base/FileNames.h"
#include "base/ShellState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

using platform::CrLf;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RuntimeError;

QString ErrorReportText(const QString& procedureName, int32_t errorNumber, const QString& description) {
    // The report starts with the current date and time, then puts the procedure, number and
    // description on lines of their own; the final extra CrLf leaves a blank line between reports
    // in the log.
    return platform::formatDate(platform::now(), QStringLiteral("General Date")) + CrLf +
           QStringLiteral("An error occurred in ") + procedureName + QStringLiteral(".") + CrLf +
           QStringLiteral("Error Number: ") + QString::number(errorNumber) + CrLf +
           QStringLiteral("Error Description: ") + description + CrLf + CrLf;
}

void ReportError(const QString& procedureName, int32_t errorNumber, const QString& description) {
    // The text is built once, so the box and the log entry carry the same timestamp.
    const QString text = ErrorReportText(procedureName, errorNumber, description);
    MsgBox(text, MsgButtons::OK, QStringLiteral("Program Error"), MsgIcon::None);
    WriteErrorLog(text);
}

void WriteErrorLog(const QString& logText) {
    const QString logName = QStringLiteral("Error.log");
    try {
        // An empty log is created first so that the case-insensitive search below finds an entry;
        // an existing log of any spelling is left untouched.
        if (!FileExists(AppPath, logName)) platform::writeAllBytes(AppPath + logName, QByteArray());
        // A log of another spelling ("error.LOG") is the same log and keeps its name.
        const QString path = platform::findNoCase(AppPath, logName, false).value_or(AppPath + logName);
        platform::appendText(path, logText);
    } catch (const RuntimeError&) {
        // A failure to create, find or append brings only this message, not ReportError, which
        // would try to write the log again.
        MsgBox(QStringLiteral("Error writing to Error.log."));
    }
}
