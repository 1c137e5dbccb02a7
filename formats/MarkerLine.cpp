/*
 * Reads and writes marker lines: a caption, a ':' and a colour, with a trailing '*' for a hidden
 * category.
 */
#include "formats/MarkerLine.h"

#include "formats/NumberField.h"
#include "formats/OneLineText.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

bool MarkerLineHidden(const QString& line) {
    return line.endsWith(QChar('*'));
}

MarkerRecord ParseMarkerLine(const QString& text) {
    MarkerRecord r;
    QString line = text;
    // The '*' is removed before splitting, so it never reaches the colour field.
    if (MarkerLineHidden(line)) {
        r.hidden = true;
        line.chop(1);
    }
    // Only the first ':' splits the line: the caption is everything before it and the colour
    // everything after.
    const int p = inStr(1, line, QStringLiteral(":"));
    if (p == 0) raise(err::TypeMismatch);
    r.colour = ColourField(line.mid(p));
    r.caption = line.left(p - 1);
    return r;
}

QString FormatMarkerLine(const MarkerRecord& marker) {
    QString line = marker.caption + QChar(':') + QString::number(marker.colour);
    if (marker.hidden) line += QChar('*');
    return OneLineText(line);
}
