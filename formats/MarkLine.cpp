/*
 * Names a year's marks files and converts mark lines. The cell fields sit at fixed positions, the
 * colour follows them, and an optional note comes after a '-'.
 */
#include "formats/MarkLine.h"

#include "formats/GridCell.h"
#include "formats/NumberField.h"
#include "formats/OneLineText.h"
#include "platform/core/DateFormat.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

namespace {

QString marksFile(int year, const char* extension) {
    return QString::number(year) + QStringLiteral("Marks.") + QLatin1String(extension);
}

} // namespace

QString MarksFileName(int year) {
    return marksFile(year, "dat");
}

QString MarksBackupFileName(int year) {
    return marksFile(year, "bak");
}

MarkRecord ParseMarkLine(const QString& line) {
    MarkRecord l;
    // Month, column and row are taken from characters 1-2, 4-5 and 7-8, and must name a grid cell
    // before anything else is read.
    l.month = toInt16(mid(line, 1, 2));
    l.column = toInt16(mid(line, 4, 2));
    l.row = toInt16(mid(line, 7, 2));
    if (!IsGridCell(l.month, l.column, l.row)) raise(err::SubscriptOutOfRange);
    l.cut = line;
    // The first '-' from character 9 on starts the note. Example: "03:02:04:255-Dentist" gives cut
    // "03:02:04:255", colour "255" and note "Dentist".
    if (const int p = inStr(9, line, QStringLiteral("-")); p > 0) {
        l.note = mid(line, p + 1);
        l.cut = left(line, p - 1);
    }
    l.colour = ColourField(mid(l.cut, 10));
    return l;
}

QString FormatMarkLine(const MarkRecord& mark) {
    // A note is appended only when it is non-empty, so a mark without one writes no '-'.
    QString line = twoDigits(mark.month) + QChar(':') + twoDigits(mark.column) + QChar(':') + twoDigits(mark.row) +
                   QChar(':') + QString::number(mark.colour);
    if (!mark.note.isEmpty()) line += QChar('-') + mark.note;
    return OneLineText(line);
}
