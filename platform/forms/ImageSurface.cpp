#include "ImageSurface.h"

#include "QtColor.h"
#include "SurfaceFont.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QStringList textLines(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

// The pixels from one corner's to the other's, both included. From the corners' own pixels: Qt 6's
// QRect::normalized() shifts a reversed rectangle by one.
QRect pixelBox(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

// The pixels a slanting line one pixel wide covers, as Qt draws it at a ratio of one (clipped as it clips it
// there): drawn on a picture of its own.
QImage slantingLinePixels(QSize picture, QPoint a, QPoint b) {
    QImage line(picture, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    QPainter p(&line);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(a, b);
    return line;
}

} // namespace

ImageSurface::ImageSurface(int widthPx, int heightPx, double twipsPerPixel, double devicePixelRatio)
    : size_(std::max(widthPx, 0), std::max(heightPx, 0)), ratio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0),
      scale_(std::max(widthPx, 0), std::max(heightPx, 0), twipsPerPixel) {
    blank_ = backColor_;
}

ImageSurface::~ImageSurface() {
    endPainting();
}

QSize ImageSurface::deviceSize(QSize sizePx) const {
    // Whole device pixels over the whole picture; a fractional ratio leaves part of the last one outside it.
    return {int(std::ceil(sizePx.width() * ratio_ - 1e-9)), int(std::ceil(sizePx.height() * ratio_ - 1e-9))};
}

QImage ImageSurface::blankImage(QSize sizePx, Color colour) const {
    QImage image(deviceSize(sizePx), QImage::Format_RGB32);
    // 72 dpi, so that the fonts' point sizes are pixel sizes (see surfacePixelFont). The ratio does not change
    // that: a painter on the image draws in the picture's pixels and Qt enlarges them to the device's.
    image.setDotsPerMeterX(SurfaceDotsPerMeter);
    image.setDotsPerMeterY(SurfaceDotsPerMeter);
    image.setDevicePixelRatio(ratio_);
    image.fill(toQColor(colour));
    return image;
}

void ImageSurface::bringUpToDate() const {
    if (!blank_ || !imageStale_) return;
    endPainting();
    if (image_.size() == deviceSize(size_) && image_.devicePixelRatio() == ratio_)
        image_.fill(toQColor(*blank_));
    else
        image_ = blankImage(size_, *blank_);
    imageStale_ = false;
}

const QImage& ImageSurface::image() const {
    bringUpToDate();
    // A reader gets a finished image, with no painter left open on it.
    endPainting();
    return image_;
}

QImage& ImageSurface::canvas() {
    bringUpToDate();
    blank_.reset();
    return image_;
}

QPainter& ImageSurface::painter() {
    QImage& image = canvas();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image);
    } else {
        painter_->restore();
    }
    // Kept, so that the next step can go back to it.
    painter_->save();
    return *painter_;
}

void ImageSurface::endPainting() const {
    if (!painter_) return;
    painter_->restore();
    painter_.reset();
}

void ImageSurface::scale(double left, double top, double right, double bottom) {
    scale_.set(left, top, right, bottom);
}

void ImageSurface::resetScale() {
    scale_.reset();
}

QPoint ImageSurface::toPixel(double x, double y) const {
    // Rounded, so a user coordinate that lands a hair off a pixel by floating point still hits it.
    return QPoint(int(std::lround(scale_.toDeviceX(x))), int(std::lround(scale_.toDeviceY(y))));
}

QFont ImageSurface::qtFont() const {
    const double dpi = 1440.0 / scale_.twipsPerDot();
    return surfacePixelFont(fontName_, fontSize_ * dpi / 72.0, fontBold_);
}

void ImageSurface::setFontName(const QString& name) {
    if (name == fontName_) return;
    fontName_ = name;
    fontInUse_.reset();
}

void ImageSurface::setFontSize(double points) {
    if (points == fontSize_) return;
    fontSize_ = points;
    fontInUse_.reset();
}

void ImageSurface::setFontBold(bool bold) {
    if (bold == fontBold_) return;
    fontBold_ = bold;
    fontInUse_.reset();
}

ImageSurface::FontInUse& ImageSurface::fontInUse() const {
    if (!fontInUse_) {
        const QFont font = qtFont();
        fontInUse_.emplace(FontInUse{font, surfaceFontMetrics(font), {}});
    }
    return *fontInUse_;
}

double ImageSurface::textWidthPx(const QString& text) const {
    FontInUse& f = fontInUse();
    if (auto it = f.widths.constFind(text); it != f.widths.constEnd()) return *it;
    // The texts of one font are few (day numbers, names); a surface that prints many different ones starts over.
    if (f.widths.size() >= 4096) f.widths.clear();
    const double w = widestLine(f.metrics, textLines(text));
    f.widths.insert(text, w);
    return w;
}

void ImageSurface::print(const QString& text) {
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newLine();
        printLine(lines[i]);
    }
}

void ImageSurface::printLine(const QString& text) {
    if (hasArea() && !text.isEmpty()) {
        const FontInUse& f = fontInUse();
        const QPoint topLeft = toPixel(x_, y_);
        QPainter& painter = this->painter();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(f.font);
        painter.setPen(toQColor(foreColor_));
        const QPointF origin(topLeft.x(), topLeft.y() + f.metrics.ascent());
        // A line without tabs is one run of text; only tabs need the stops measured.
        if (text.contains(QChar('\t')))
            drawTabbedLine(painter, f.metrics, origin, text);
        else
            drawLine(painter, origin, text);
    }
    x_ += textWidth(text);
}

void ImageSurface::newLine() {
    x_ = scale_.left();
    y_ += textHeight(QString());
}

double ImageSurface::textWidth(const QString& text) const {
    return scale_.toUnitsX(textWidthPx(text));
}

double ImageSurface::textHeight(const QString& text) const {
    return scale_.toUnitsY(fontInUse().metrics.height() * double(text.count(QChar('\n')) + 1));
}

int ImageSurface::lineWidthDevice() const {
    return std::max(1, int(std::lround(ratio_)));
}

int ImageSurface::deviceAt(int pixel) const {
    return int(std::floor((pixel + 0.5) * ratio_));
}

int ImageSurface::lineStartDevice(int p) const {
    const int width = lineWidthDevice();
    const int first = deviceAt(p) - width / 2;
    // Clear of the neighbours' read-back pixels; below a ratio of one pixels share device pixels and there is
    // no such room.
    const int lowest = deviceAt(p - 1) + 1, highest = deviceAt(p + 1) - width;
    return lowest <= highest ? std::clamp(first, lowest, highest) : deviceAt(p);
}

void ImageSurface::fillLinePixels(QPainter& painter, QPoint a, QPoint b, const QColor& colour) {
    const QRect pixels = pixelBox(a, b);
    const int width = lineWidthDevice();
    const int left = lineStartDevice(pixels.left()), top = lineStartDevice(pixels.top());
    const int right = lineStartDevice(pixels.right()) + width, bottom = lineStartDevice(pixels.bottom()) + width;
    // In device pixels: the painter's own scale to them is the ratio, and its fill rounds to whole ones.
    painter.fillRect(QRectF(left / ratio_, top / ratio_, (right - left) / ratio_, (bottom - top) / ratio_), colour);
}

void ImageSurface::line(double x1, double y1, double x2, double y2, Color c) {
    if (hasArea()) {
        const QPoint a = toPixel(x1, y1), b = toPixel(x2, y2);
        QPainter& painter = this->painter();
        if (a.x() == b.x() || a.y() == b.y()) {
            // A line across or down covers the pixels from one end to the other, both ends included.
            fillLinePixels(painter, a, b, toQColor(c));
        } else if (ratio_ == 1.0) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(toQColor(c), 1));
            painter.drawLine(a, b);
        } else {
            // Each pixel it covers at one, as a line across would cover it.
            const QImage pixels = slantingLinePixels(size_, a, b);
            const QRect bounds = pixelBox(a, b).intersected(pixels.rect());
            for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                for (int x = bounds.left(); x <= bounds.right(); ++x)
                    if (qAlpha(pixels.pixel(x, y)) != 0) fillLinePixels(painter, {x, y}, {x, y}, toQColor(c));
        }
    }
    x_ = x2;
    y_ = y2;
}

void ImageSurface::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    if (hasArea()) {
        const QRect r = pixelBox(toPixel(x1, y1), toPixel(x2, y2));
        const QColor colour = toQColor(c);
        QPainter& painter = this->painter();
        if (filled) {
            painter.fillRect(r, colour);
        } else {
            // Its four edges are lines.
            fillLinePixels(painter, r.topLeft(), r.topRight(), colour);
            fillLinePixels(painter, r.bottomLeft(), r.bottomRight(), colour);
            fillLinePixels(painter, r.topLeft(), r.bottomLeft(), colour);
            fillLinePixels(painter, r.topRight(), r.bottomRight(), colour);
        }
    }
    x_ = x2;
    y_ = y2;
}

void ImageSurface::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
    if (!hasArea() || picture.isNull()) return;
    const QPoint a = toPixel(x, y), b = toPixel(x + width, y + height);
    const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    QPainter& painter = this->painter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(r, picture, picture.rect());
}

void ImageSurface::cls() {
    blank_ = backColor_;
    imageStale_ = true;
    x_ = 0;
    y_ = 0;
}

int64_t ImageSurface::point(double x, double y) const {
    const QPoint p = toPixel(x, y);
    if (!QRect(QPoint(0, 0), size_).contains(p)) return -1;
    if (blank_) return int64_t(fromQRgb(toQColor(*blank_).rgb()));
    // The device pixel under the pixel's centre: every line, box and picture covers it whole at any ratio.
    const QPoint device(std::min(deviceAt(p.x()), image_.width() - 1), std::min(deviceAt(p.y()), image_.height() - 1));
    return int64_t(fromQRgb(image_.pixel(device)));
}

void ImageSurface::resize(int widthPx, int heightPx) {
    endPainting();
    const QSize grownSize(std::max(widthPx, 0), std::max(heightPx, 0));
    if (blank_ && *blank_ == backColor_) {
        // One colour all over, and the new area gets the same: still one colour.
        size_ = grownSize;
        imageStale_ = true;
    } else {
        QImage grown = blankImage(grownSize, backColor_);
        if (!grown.isNull() && hasArea()) {
            // Not the last device pixels where they are only partly the picture's and are read back for a pixel
            // of the new area: the new area is the back colour wherever it is read.
            const QImage& old = image();
            const QRect kept(0, 0, std::min(old.width(), deviceAt(size_.width())),
                             std::min(old.height(), deviceAt(size_.height())));
            QPainter painter(&grown);
            painter.drawImage(QPointF(0, 0), old, kept);
        }
        image_ = std::move(grown);
        size_ = grownSize;
        blank_.reset();
        imageStale_ = false;
    }
    scale_.setDeviceSize(size_.width(), size_.height());
}

void ImageSurface::setDevicePixelRatio(double ratio) {
    if (ratio <= 0 || ratio == ratio_) return;
    endPainting();
    if (blank_) {
        // Still one colour: made anew at the new ratio when it is read or drawn on.
        ratio_ = ratio;
        imageStale_ = true;
        return;
    }
    const QImage old = image();
    ratio_ = ratio;
    QImage image = blankImage(size_, backColor_);
    {
        // Each old device pixel over the new ones under it, unsmoothed: the colours stay as they were drawn.
        QPainter painter(&image);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size_)), old);
    }
    image_ = std::move(image);
    imageStale_ = false;
}

} // namespace platform
