#pragma once

#include "platform/forms/QtColor.h"

#include <QCryptographicHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A short fingerprint of a picture's pixels and size, to hold a picture against one stored when it was right.
inline std::string pictureChecksum(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(argb.width()) + 'x' + QByteArray::number(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return hash.result().toHex().left(16).toStdString();
}

// The pixels of a picture at a whole device pixel ratio (of `area`, in the picture's pixels, or of all of it)
// whose device pixels are not all of one colour: a picture drawn one device pixel to the pixel and enlarged has
// none, one drawn at the device's resolution has them along the edges of its text.
inline int splitPixels(const QImage& picture, QRect area = QRect()) {
    const int ratio = int(std::lround(picture.devicePixelRatio()));
    if (area.isNull()) area = QRect(0, 0, picture.width() / ratio, picture.height() / ratio);
    int split = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb first = picture.pixel(x * ratio, y * ratio);
            bool same = true;
            for (int dy = 0; dy < ratio && same; ++dy)
                for (int dx = 0; dx < ratio && same; ++dx)
                    same = picture.pixel(x * ratio + dx, y * ratio + dy) == first;
            split += same ? 0 : 1;
        }
    }
    return split;
}

// The widths in device pixels of the lines of a colour that run down (or across) an area of an image: each
// line is the columns (rows) next to each other that hold a run of the colour half as long as the area is high
// (wide), so the short runs of the lines the other way and of text are not lines.
inline std::vector<int> lineWidths(const QImage& image, QRect area, Qt::Orientation lines, platform::Color colour) {
    const bool down = lines == Qt::Vertical;
    const int count = down ? area.width() : area.height(), length = down ? area.height() : area.width();
    std::vector<int> widths;
    int width = 0;
    for (int i = 0; i <= count; ++i) {
        int longest = 0;
        for (int j = 0, run = 0; i < count && j < length; ++j) {
            const QPoint at = down ? area.topLeft() + QPoint(i, j) : area.topLeft() + QPoint(j, i);
            run = platform::fromQRgb(image.pixel(at)) == colour ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest * 2 >= length) {
            ++width;
        } else if (width > 0) {
            widths.push_back(width);
            width = 0;
        }
    }
    return widths;
}
