#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace platform {

// The installed family drawn for a font name: the old system faces the program asks for are not on this
// machine, so they are mapped to a metric-compatible face that is the same everywhere.
QString surfaceFontFamily(const QString& name);

// A font for the pictures and the recorder: the substituted family, without antialiasing so every text
// pixel has exactly the fore colour. The size is in pixels; it is handed to Qt as a point size because
// these fonts are used only on devices of 72 dpi, where a point is a pixel (Qt has no fractional pixel size).
QFont surfacePixelFont(const QString& name, double pixelSize, bool bold);

// Metrics of such a font on a 72 dpi device, the same for a picture and for the recorder.
QFontMetricsF surfaceFontMetrics(const QFont& font);

// A tab in a printed line is a short fixed gap, the width of two spaces: Qt's tab stops would push the text
// after it almost an inch on.
double tabbedAdvance(const QFontMetricsF& fm, const QString& line);
// The width of the widest of these lines, tabs as above.
double widestLine(const QFontMetricsF& fm, const QStringList& lines);
// Draws one line with its baseline starting at `origin`, tabs as above; fm measures on the painter's device.
void drawTabbedLine(QPainter& painter, const QFontMetricsF& fm, QPointF origin, const QString& line);
// Draws a line without tabs as painter.drawText(origin, line) does, glyph for glyph. Laying a line out is
// most of what drawing it costs, and the pictures draw the same few texts (day numbers, weekday names) in
// the same few fonts again and again, so on an image the layout is kept for the next line of that text in
// that font at that resolution.
void drawLine(QPainter& painter, QPointF origin, const QString& line);

// Dots per metre of the 72 dpi devices above.
constexpr int SurfaceDotsPerMeter = 2835;

} // namespace platform
