// A line drawn from a kept layout has every pixel that the painter's own drawText gives it, the first time
// and every time after, in every font, at every resolution and at every device pixel ratio.

#include "platform/forms/SurfaceFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage blank(int dotsPerMeter, double ratio) {
    QImage image(int(260 * ratio), int(60 * ratio), QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// One line as a picture prints it: its own painter, no antialiasing, a baseline that is seldom whole.
QImage drawn(const QFont& font, const QString& text, int dotsPerMeter, double ratio, bool kept) {
    QImage image = blank(dotsPerMeter, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(128, 0, 64));
    const QPointF origin(7, 3 + QFontMetricsF(font, &image).ascent());
    if (kept)
        drawLine(painter, origin, text);
    else
        painter.drawText(origin, text);
    return image;
}

} // namespace

TEST(DrawLineTest, EveryTextDrawsAsDrawTextDrawsItTheFirstTimeAndFromTheKeptLayout) {
    const QFont fonts[] = {surfacePixelFont("MS Sans Serif", 11, true), surfacePixelFont("MS Sans Serif", 24, true),
                           surfacePixelFont("Times New Roman", 13, false), surfacePixelFont("Arial", 13, false)};
    // Day numbers and names, leading spaces, accents (one of them combining), right-to-left scripts, and
    // characters that only another font has.
    const QStringList texts = {"5",
                               "31",
                               "Sun",
                               "September 2026",
                               "  two spaces",
                               QString::fromUtf8("Zoë Ærø e\u0301"),
                               QString::fromUtf8("שלום 12"),
                               QString::fromUtf8("abc مرحبا def"),
                               QString::fromUtf8("日本 ☺")};
    // The pictures' 72 dpi, and a picture loaded from a file at 96; on a screen of one device pixel to the
    // pixel, then of two, where the layouts kept at one are met again.
    for (const double ratio : {1.0, 2.0}) {
        for (const int dotsPerMeter : {SurfaceDotsPerMeter, 3780}) {
            for (const QFont& font : fonts) {
                for (const QString& text : texts) {
                    SCOPED_TRACE((font.family() + " " + QString::number(font.pointSizeF()) + " " + text + " at " +
                                  QString::number(dotsPerMeter) + " ratio " + QString::number(ratio))
                                     .toStdString());
                    const QImage expected = drawn(font, text, dotsPerMeter, ratio, false);
                    EXPECT_EQ(drawn(font, text, dotsPerMeter, ratio, true), expected) << "laid out";
                    EXPECT_EQ(drawn(font, text, dotsPerMeter, ratio, true), expected) << "kept";
                    EXPECT_NE(expected, blank(dotsPerMeter, ratio)) << "something was drawn";
                }
            }
        }
    }
}
