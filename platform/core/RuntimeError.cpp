/*
 * Builds the exception that run-time failures are thrown as, and maps error numbers to the fixed
 * texts users see. raise joins the two: it looks the number up and throws both together. The
 * exception's what() text is composed once, when it is built.
 */
#include "platform/core/RuntimeError.h"

#include <map>

namespace platform {

// what_ is built from description_, not the moved-from parameter. That works because members are
// set in declaration order, so description_ is already filled: 53 with "File not found" gives
// "Error 53: File not found".
RuntimeError::RuntimeError(int32_t number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("Error %1: %2").arg(number).arg(description_).toStdString()) {}

// The table is built once, on the first call; later calls only look it up.
QString errorDescription(int32_t number) {
    // The texts users have always seen for these numbers; reports and logs quote them.
    static const std::map<int32_t, const char*> descriptions = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {14, "Out of string space"},
        {28, "Out of stack space"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {59, "Bad record length"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {63, "Bad record number"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {74, "Can't rename with different drive"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {340, "Control array element does not exist"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {424, "Object required"},
        {438, "Object doesn't support this property or method"},
        {481, "Invalid picture"},
        {481, "Invalid picture"},
        {482, "Printer error"},
        {483, "Printer driver does not support specified property"},
        {484, "Problem getting printer information from the system. Make sure the printer is set up correctly."},
    };
    // A number missing from the table, 1000 for example, gets the generic text below rather than
    // failing.
    const auto found = descriptions.find(number);
    if (found != descriptions.end()) return QString::fromLatin1(found->second);
    return QStringLiteral("Application-defined or object-defined error");
}

void raise(int32_t number) {
    // Nothing is caught here; a caller's handler, or resumeNext, decides whether the procedure
    // goes on.
    throw RuntimeError(number, errorDescription(number));
}

} // namespace platform
