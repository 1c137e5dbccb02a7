#include "SurfaceFont.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <algorithm>

namespace platform {

QString surfaceFontFamily(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 || name.trimmed().isEmpty())
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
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
double tabGap(const QFontMetricsF& fm) {
    return 2 * fm.horizontalAdvance(QChar(' '));
}

struct LineKey {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString text;
    bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.dpiX, k.dpiY, int(k.direction), k.text);
}

// The glyphs of a line as drawText lays it out for this font on this device, placed from the start of the
// baseline: drawText takes the paragraph's direction from the painter and sets the line from its left.
QList<QGlyphRun> layOutLine(const LineKey& key, const QPaintDevice* device) {
    QTextLayout layout(key.text, key.font, device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(key.direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const qreal ascent = line.ascent();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= ascent;
        run.setPositions(positions);
    }
    return runs;
}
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
        if (!parts[i].isEmpty()) drawLine(painter, QPointF(x, origin.y()), parts[i]);
        x += fm.horizontalAdvance(parts[i]);
    }
}

void drawLine(QPainter& painter, QPointF origin, const QString& line) {
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || line.isEmpty()) {
        painter.drawText(origin, line);
        return;
    }
    // Per thread, as painting on images may be.
    thread_local QHash<LineKey, QList<QGlyphRun>> laidOut;
    LineKey key{painter.font(), device->logicalDpiX(), device->logicalDpiY(), painter.layoutDirection(), line};
    auto it = laidOut.constFind(key);
    if (it == laidOut.constEnd()) {
        // The texts drawn are few; a program that draws many different ones starts over.
        if (laidOut.size() >= 4096) laidOut.clear();
        QList<QGlyphRun> runs = layOutLine(key, device);
        it = laidOut.insert(std::move(key), std::move(runs));
    }
    for (const QGlyphRun& run : *it)
        painter.drawGlyphRun(origin, run);
}

} // namespace platform
