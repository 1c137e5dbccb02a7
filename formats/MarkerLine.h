#pragma once

#include <QString>
#include <cstdint>

// The marker table's file, "Marker Colors.dat" in the program folder: one "caption:colour" line per
// category, "*" at the end of a hidden one.
inline const QString MarkerColorsFileName = QStringLiteral("Marker Colors.dat");

struct MarkerRecord {
    QString caption;
    uint32_t colour = 0;
    bool hidden = false;
};

// Whether a line marks its category hidden.
bool MarkerLineHidden(const QString& line);
// A line without a colour, an empty one too, has no colour to convert (Type mismatch); a colour that is
// negative or above 2147483647 is Overflow.
MarkerRecord ParseMarkerLine(const QString& line);
QString FormatMarkerLine(const MarkerRecord& marker);
