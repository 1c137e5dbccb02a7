#pragma once

#include "platform/forms/ImageSurface.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"

#include <QImage>
#include <algorithm>
#include <set>

// What is drawn inside a rectangle of a picture's user scale: the colours other than the background and
// the extent of the pixels that carry them.
struct Ink {
    std::set<platform::Color> colours;
    int pixels = 0;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    bool any() const { return pixels > 0; }
    double centreX() const { return (left + right) / 2; }
};

// Units per pixel of a picture, across and down.
inline double unitX(const platform::PictureBox& pic) {
    return pic.scaleWidth() / pic.imageSurface().widthPx();
}
inline double unitY(const platform::PictureBox& pic) {
    return pic.scaleHeight() / pic.imageSurface().heightPx();
}

// Each of the picture's pixels is read at the device pixel under its centre, as point() reads it, whatever the
// picture's device pixel ratio.
inline Ink inkIn(const platform::PictureBox& pic, double x1, double y1, double x2, double y2,
                 platform::Color background = platform::colors::White) {
    const QImage& img = pic.imageSurface().image();
    const double ratio = img.devicePixelRatio();
    const double ux = unitX(pic), uy = unitY(pic);
    Ink ink;
    for (int py = 0; py < pic.imageSurface().heightPx(); ++py) {
        const double y = (py + 0.5) * uy;
        if (y < y1 || y >= y2) continue;
        for (int px = 0; px < pic.imageSurface().widthPx(); ++px) {
            const double x = (px + 0.5) * ux;
            if (x < x1 || x >= x2) continue;
            const platform::Color c = platform::fromQRgb(img.pixel(int((px + 0.5) * ratio), int((py + 0.5) * ratio)));
            if (c == background) continue;
            ink.colours.insert(c);
            ++ink.pixels;
            ink.left = std::min(ink.left, px * ux);
            ink.right = std::max(ink.right, (px + 1) * ux);
            ink.top = std::min(ink.top, py * uy);
            ink.bottom = std::max(ink.bottom, (py + 1) * uy);
        }
    }
    return ink;
}

// The inside of day cell (column, row), two pixels clear of its grid lines.
inline Ink cellInk(const platform::PictureBox& pic, int column, int row,
                   platform::Color background = platform::colors::White) {
    const double mx = 2 * unitX(pic), my = 2 * unitY(pic);
    return inkIn(pic, column + mx, row + 0.75 + my, column + 1 - mx, row + 1.75 - my, background);
}

inline bool hasDayBox(const platform::PictureBox& pic, int column, int row, platform::Color colour) {
    // Inside the box near two of its corners, and just outside it.
    return pic.point(column + 0.13, row + 0.88) == colour && pic.point(column + 0.87, row + 1.62) == colour &&
           pic.point(column + 0.05, row + 0.8) != colour;
}
