#include "SurfaceFont.h"

#include <QImage>
#include <algorithm>

namespace platform {

QString surfaceFontFamily(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 || name.trimmed().isEmpty())
        return QStringLiteral("Liberation Sans");
    return name;
}

QFont surfacePixelFont(const QString& name, double pixelSize, bool bold) {
    QFont font(surfaceFontFamily(name));
    // Qt refuses sizes below one; the program never asks for such, but a zero must not draw at the default.
    font.setPointSizeF(std::max(pixelSize, 1.0));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFontMetricsF surfaceFontMetrics(const QFont& font) {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(SurfaceDotsPerMeter);
        image.setDotsPerMeterY(SurfaceDotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

namespace {
double tabGap(const QFontMetricsF& fm) { return 2 * fm.horizontalAdvance(QChar(' ')); }
} // namespace

double tabbedAdvance(const QFontMetricsF& fm, const QString& line) {
    const QStringList parts = line.split(QChar('\t'));
    double width = 0;
    for (const QString& part : parts)
        width += fm.horizontalAdvance(part);
    return width + tabGap(fm) * double(parts.size() - 1);
}

double widestLine(const QFontMetricsF& fm, const QStringList& lines) {
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, tabbedAdvance(fm, line));
    return widest;
}

void drawTabbedLine(QPainter& painter, const QFontMetricsF& fm, QPointF origin, const QString& line) {
    double x = origin.x();
    const QStringList parts = line.split(QChar('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) x += tabGap(fm);
        if (!parts[i].isEmpty()) painter.drawText(QPointF(x, origin.y()), parts[i]);
        x += fm.horizontalAdvance(parts[i]);
    }
}

} // namespace platform
