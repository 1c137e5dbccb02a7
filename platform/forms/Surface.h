#pragma once

#include <QString>

class QPixmap;
#include <cstdint>

namespace platform {

// A colour as the program stores it: red in the lowest byte (255 is red, 0xFF0000 blue).
using Color = uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return Color(r & 255) | (Color(g & 255) << 8) | (Color(b & 255) << 16);
}
constexpr int red(Color c) {
    return int(c & 255);
}
constexpr int green(Color c) {
    return int((c >> 8) & 255);
}
constexpr int blue(Color c) {
    return int((c >> 16) & 255);
}
namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00FF00;
constexpr Color Blue = 0xFF0000;
constexpr Color Yellow = 0x00FFFF;
constexpr Color ButtonFace = 0xF0F0F0;
constexpr Color WindowBackground = 0xFFFFFF;
constexpr Color AppWorkspace = 0xABABAB;
} // namespace colors

// The one drawing interface of the month pictures and the printouts. Coordinates are user units once
// scale() has been called, twips before.
class Surface {
public:
    virtual ~Surface() = default;

    // User scale: (left, top) is the upper left corner, (right, bottom) the lower right.
    virtual void scale(double left, double top, double right, double bottom) = 0;
    virtual void resetScale() = 0; // back to twips
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual bool fontBold() const = 0;

    virtual void setForeColor(Color c) = 0;
    virtual Color foreColor() const = 0;

    // Prints text with its top-left corner at the current point; afterwards currentX is at the text's right
    // end and currentY unchanged (a trailing ';' in the old print statement).
    virtual void print(const QString& text) = 0;
    // Moves currentX back to the left edge and currentY one line down (a bare print statement).
    virtual void newLine() = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    virtual void line(double x1, double y1, double x2, double y2, Color c) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Color c, bool filled) = 0;
    virtual void cls() = 0;
    // Draws a picture stretched into the rectangle with its top-left corner at (x, y), in user units,
    // without smoothing.
    virtual void paintPicture(const QPixmap& picture, double x, double y, double width, double height) = 0;
    // The colour at a point, or -1 outside the surface.
    virtual int64_t point(double x, double y) const = 0;
};

} // namespace platform
