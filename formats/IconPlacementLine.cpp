#include "formats/IconPlacementLine.h"

#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

using namespace platform;

IconPlacement ParseIconPlacementLine(const QString& line) {
    IconPlacement p;
    p.day = toInt16(mid(line, 1, 2));
    p.slot = toInt16(mid(line, 4, 2));
    const int at = inStr(1, line, QStringLiteral("Index:"));
    if (at == 0) raise(err::TypeMismatch);
    p.palette = toInt16(mid(line, at + 6, 2));
    // The slot names a place in the day and the palette index a palette picture: both index fixed tables.
    if (p.slot < 0 || p.slot > 3 || p.palette < 0 || p.palette > 95) raise(err::SubscriptOutOfRange);
    return p;
}

QString FormatIconPlacementLine(const IconPlacement& p) {
    return QStringLiteral("%1:0%2 Index:%3")
        .arg(p.day, 2, 10, QChar('0'))
        .arg(p.slot)
        .arg(p.palette, 2, 10, QChar('0'));
}
