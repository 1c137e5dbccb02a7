#pragma once

#include "Surface.h"
#include "SurfaceScale.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

namespace platform {

// A picture's drawing: a persistent image that keeps what was drawn until it is cleared. Nothing is
// antialiased, so a colour reads back through point() exactly as it was drawn.
//
// The image is made for a screen of `devicePixelRatio` device pixels to the picture's pixel. A filled box or a
// picture covers the pixels it covers at a ratio of one, each of them whole, so a colour reads back at the same
// point at every ratio; text is drawn at the device's resolution. A line (and an outlined box's edge) is the
// same whole number of device pixels wide wherever it stands, the ratio rounded: at a ratio that is not whole
// the pixels are not all as wide, and a line one pixel wide would be one device pixel here and two there. It
// covers the device pixel that point() reads for each pixel it covers at one, and none read for another.
class ImageSurface : public Surface {
public:
    // The size in pixels; 15 twips per pixel is 96 dpi.
    ImageSurface(int widthPx, int heightPx, double twipsPerPixel = 15.0, double devicePixelRatio = 1.0);
    ~ImageSurface() override;

    void scale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double scaleWidth() const override { return scale_.width(); }
    double scaleHeight() const override { return scale_.height(); }
    double scaleLeft() const { return scale_.left(); }
    double scaleTop() const { return scale_.top(); }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    QString fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }
    bool fontBold() const override { return fontBold_; }

    void setForeColor(Color c) override { foreColor_ = c; }
    Color foreColor() const override { return foreColor_; }
    // The colour cls() and a resize fill with; setting it leaves the drawing as it is.
    void setBackColor(Color c) { backColor_ = c; }
    Color backColor() const { return backColor_; }

    void print(const QString& text) override;
    void newLine() override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    // Lines and boxes move the current point to their second corner.
    void line(double x1, double y1, double x2, double y2, Color c) override;
    // Both corners' pixels belong to the box, filled or outlined.
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void cls() override;
    void paintPicture(const QPixmap& picture, double x, double y, double width, double height) override;
    int64_t point(double x, double y) const override;

    // Keeps the drawing at the top-left; new area gets the back colour. A user scale is stretched over the
    // new size, as the picture's scale follows its size.
    void resize(int widthPx, int heightPx);
    // At the device's resolution, with the ratio set on it.
    const QImage& image() const;
    // The drawing is kept, enlarged or reduced to the new ratio.
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return ratio_; }
    int widthPx() const { return size_.width(); }
    int heightPx() const { return size_.height(); }
    // The one colour of a drawing that is nothing but that colour (cleared, or never drawn on), else none.
    // Such a drawing needs no image to be shown: the picture paints its area in the colour.
    std::optional<Color> blankColour() const { return blank_; }
    double twipsPerPixel() const { return scale_.twipsPerDot(); }

private:
    QPoint toPixel(double x, double y) const;
    // The device pixel under a pixel's centre, which point() reads for it (of a column or a row).
    int deviceAt(int pixel) const;
    // A line's width in device pixels, and the first of them across a line at a pixel (a column or a row).
    int lineWidthDevice() const;
    int lineStartDevice(int pixel) const;
    // The line across or down from one pixel to the other, both included.
    void fillLinePixels(QPainter& painter, QPoint a, QPoint b, const QColor& colour);
    QFont qtFont() const;
    // The font as Qt knows it, its metrics and the widths measured in it, kept until the font changes:
    // building a font and shaping a text cost more than drawing it, and a painter measures the same day
    // numbers again and again.
    struct FontInUse {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths; // in pixels
    };
    FontInUse& fontInUse() const;
    double textWidthPx(const QString& text) const;
    void printLine(const QString& text);
    QImage blankImage(QSize sizePx, Color colour) const;
    QSize deviceSize(QSize sizePx) const;
    bool hasArea() const { return !size_.isEmpty(); }
    // The image made to match the drawing, for reading it.
    void bringUpToDate() const;
    // The image to draw on; from now on the drawing is no longer of one colour.
    QImage& canvas();
    // A painter on the canvas in the state a new painter starts in. It stays open from one drawing step to
    // the next, since opening a painter costs more than most steps; it is closed before the image is read,
    // refilled or replaced.
    QPainter& painter();
    void endPainting() const;

    // A cleared drawing is not filled until something reads or draws on it: most pictures are cleared and
    // drawn over at once, and a picture that only holds controls is never drawn on at all.
    mutable QImage image_;
    mutable bool imageStale_ = true; // image_ does not yet show blank_
    std::optional<Color> blank_;
    QSize size_;
    double ratio_ = 1.0;
    SurfaceScale scale_;
    double x_ = 0;
    double y_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    Color foreColor_ = colors::Black;
    Color backColor_ = colors::White;
    mutable std::optional<FontInUse> fontInUse_;
    // After the image, so that it ends before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
};

} // namespace platform
