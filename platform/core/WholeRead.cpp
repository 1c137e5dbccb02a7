/*
 * Finds the first line that still holds a line feed, and builds or throws the Type mismatch error
 * that readers report for it.
 */
#include "platform/core/WholeRead.h"

namespace platform {

qsizetype firstLineHoldingLineFeed(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (holdsLineFeed(lines.at(i))) return i;
    return -1;
}

RuntimeError lineFeedError(const QString& fileName, qsizetype index) {
    return RuntimeError(err::TypeMismatch, errorDescription(err::TypeMismatch) + QStringLiteral(": ") + fileName +
                                               QStringLiteral(" line ") + QString::number(index + 1) +
                                               QStringLiteral(" does not end in CR LF"));
}

void requireWindowsLineEnds(const QStringList& lines, const QString& fileName) {
    // Only the first such line is reported.
    if (const qsizetype at = firstLineHoldingLineFeed(lines); at >= 0) throw lineFeedError(fileName, at);
}

} // namespace platform
