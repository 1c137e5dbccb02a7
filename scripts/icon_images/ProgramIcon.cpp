#include "ProgramIcon.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace program_icon {
namespace {

// The palette's own black, white, light grey, dark grey, blue and red, so that the icon looks one of them.
const QColor Outline(0x20, 0x20, 0x20);
const QColor Page(0xff, 0xff, 0xff);
const QColor Day(0xd4, 0xd4, 0xd4);
const QColor Ring(0x58, 0x58, 0x58);
const QColor Band(0x20, 0x5c, 0xd8);
const QColor Mark(0xd8, 0x20, 0x20);

// A box of `fill` inside an outline `line` pixels wide.
void outlinedBox(QPainter& painter, const QRect& box, int line, const QColor& fill) {
    painter.fillRect(box, Outline);
    painter.fillRect(box.adjusted(line, line, -line, -line), fill);
}

} // namespace

QImage paintIcon(int size) {
    if (std::find(Sizes.begin(), Sizes.end(), size) == Sizes.end())
        throw std::invalid_argument("the program's icon has no size " + std::to_string(size));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Every measure is whole pixels of this size: the outline and the gaps between the days grow with it.
    const int line = std::max(1, size / 32);
    const int gap = line;
    const int margin = (size + 8) / 32; // none at 16 pixels, where every pixel counts
    const int columns = size < 32 ? 3 : 4;
    const int rows = size < 32 ? 2 : 3;
    const int top = size / 8;
    const int band = size / 4; // the coloured band with its outline above and its line below
    const int dayWidth = (size - 2 * margin - 2 * line - (columns + 1) * gap) / columns;
    const int pageWidth = columns * dayWidth + (columns + 1) * gap + 2 * line;
    const int bodyTop = top + band;
    const int dayHeight = (size - margin - bodyTop - line - (rows + 1) * gap) / rows;
    const int pageBottom = bodyTop + rows * dayHeight + (rows + 1) * gap + line;
    // An odd leftover pixel goes to the left, so that a 16-pixel page keeps its rings and days centred on it.
    const int left = (size - pageWidth + 1) / 2;

    outlinedBox(painter, QRect(left, top, pageWidth, pageBottom - top), line, Page);
    outlinedBox(painter, QRect(left, top, pageWidth, band), line, Band);

    // The days, one of them marked.
    const int markedColumn = columns / 2;
    const int markedRow = rows / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRect day(left + line + gap + c * (dayWidth + gap), bodyTop + gap + r * (dayHeight + gap), dayWidth,
                            dayHeight);
            painter.fillRect(day, c == markedColumn && r == markedRow ? Mark : Day);
        }

    // Two rings through the band, a quarter of the page in from either side.
    const int ringWidth = std::max(1, size / 16);
    const int ringTop = top / 2;
    const int ringBottom = top + band / 2;
    const int inset = pageWidth / 4 - ringWidth / 2;
    for (const int x : {left + inset, left + pageWidth - inset - ringWidth}) {
        const QRect ring(x, ringTop, ringWidth, ringBottom - ringTop);
        if (ringWidth >= 3 * line)
            outlinedBox(painter, ring, line, Ring);
        else
            painter.fillRect(ring, Outline);
    }
    return image;
}

} // namespace program_icon
