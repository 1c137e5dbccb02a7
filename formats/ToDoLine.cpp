/*
 * Turns a to-do row into its marked line and back; the line's first character is the mark.
 */
#include "formats/ToDoLine.h"

#include "formats/OneLineText.h"
#include "platform/core/Text.h"

using namespace platform;

namespace {

QChar doneMark() {
    return chr(243);
}
QChar openMark() {
    return chr(245);
}

} // namespace

ToDoRecord ParseToDoLine(const QString& line) {
    // An empty line reads as open, with empty text.
    return {!line.isEmpty() && line.at(0) == doneMark(), line.mid(1)};
}

QString FormatToDoLine(const ToDoRecord& row) {
    return OneLineText(QString(row.done ? doneMark() : openMark()) + row.text);
}
