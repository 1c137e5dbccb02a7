#pragma once

#include <QString>
#include <cstdint>

// The one error reporter of the program, which every procedure that catches a run-time error calls.

// Shows the "Program Error" box, then appends the same text to Error.log.
void ReportError(const QString& procedureName, int32_t errorNumber, const QString& description);
// Appends the text to AppPath + "Error.log", creating it when missing.
void WriteErrorLog(const QString& logText);
// The text of one report, as the box shows it and the log keeps it.
QString ErrorReportText(const QString& procedureName, int32_t errorNumber, const QString& description);
