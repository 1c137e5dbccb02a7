#pragma once

#include <QString>
#include <cstdint>

// The icon palette's captions, "Icon Tags.dat" in the program folder: one "nnn:caption" line per slot, the
// number naming a picture of Images/.
inline const QString IconTagsFileName = QStringLiteral("Icon Tags.dat");

struct IconCaptionRecord {
    int16_t Picture = 0;
    QString Caption;
};
// A picture number that is no number throws Type mismatch, one its three places cannot hold Overflow.
IconCaptionRecord ParseIconCaptionLine(const QString& line);
// The line of a slot, its picture number in three digits.
QString FormatIconCaptionLine(const IconCaptionRecord& slot);
