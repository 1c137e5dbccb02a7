// A picture is drawn at its screen's device pixel ratio: at one it is the picture it has always been, pixel
// for pixel; above one its boxes cover exactly the pixels they cover at one, enlarged, and its lines are as
// many device pixels wide as the ratio rounded, wherever they stand, so every colour reads back at the same
// point, while its text is drawn at the finer resolution.

#include "platform/forms/ImageSurface.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"

#include "support/PicturePixels.h"
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace platform;

namespace {

constexpr Color Teal = 0x808000;

// What the painters draw on a month picture, and what they never do but a picture must take: a diagonal
// line, reversed corners, a picture stretched, text in each face and size, tabs, two lines, and drawing
// after the picture grew. Gives the measures of the texts and where each print left the current point.
std::vector<double> drawScene(ImageSurface& s, bool withText = true) {
    std::vector<double> measures;
    s.setBackColor(colors::ButtonFace);
    s.cls();
    s.scale(0, 0, 7, 6.75);
    for (int c = 1; c < 7; ++c)
        s.line(c, 0.75, c, 6.75, colors::Black);
    for (int r = 0; r < 6; ++r)
        s.line(0, 0.75 + r, 7, 0.75 + r, colors::Black);
    s.box(1.1, 1.8, 1.9, 2.6, colors::Red, true);
    s.box(4.9, 4.6, 4.1, 3.8, colors::Blue, false);
    s.line(6.9, 6.6, 5.1, 5.0, Teal);
    s.line(0.2, 6.6, 0.9, 5.9, colors::Green);
    QPixmap picture(4, 3);
    picture.fill(colors::White);
    s.paintPicture(picture, 2.1, 4.8, 0.75, 0.6);
    struct Text {
        const char* font;
        double size;
        bool bold;
        double x, y;
        Color colour;
        QString text;
    };
    const Text texts[] = {{"MS Sans Serif", 8.25, true, 0.05, 0.1, colors::Black, "Sun\tMon"},
                          {"MS Sans Serif", 18, true, 3.2, 1.9, colors::Red, "31"},
                          {"MS Sans Serif", 10, false, 0.1, 2.8, Teal, "12\r\n25"},
                          {"Times New Roman", 10, false, 1.1, 3.8, colors::Blue, "September 2026"},
                          {"Arial", 9.75, true, 5.1, 0.9, colors::Black, "5"}};
    for (const Text& t : texts) {
        if (!withText) break;
        s.setFontName(t.font);
        s.setFontSize(t.size);
        s.setFontBold(t.bold);
        s.setForeColor(t.colour);
        s.setCurrentX(t.x);
        s.setCurrentY(t.y);
        measures.insert(measures.end(), {s.textWidth(t.text), s.textHeight(t.text)});
        s.print(t.text);
        measures.insert(measures.end(), {s.currentX(), s.currentY()});
    }
    s.resize(s.widthPx() + 23, s.heightPx() + 17);
    s.box(6.2, 6.1, 6.9, 6.7, colors::Green, true);
    s.setCurrentX(6.3);
    s.setCurrentY(6.2);
    if (withText) s.print("7");
    return measures;
}

// The user point at the centre of a pixel.
QPointF centreOf(const ImageSurface& s, int x, int y) {
    return {s.scaleLeft() + (x + 0.5) * s.scaleWidth() / s.widthPx(),
            s.scaleTop() + (y + 0.5) * s.scaleHeight() / s.heightPx()};
}

// The pixels that differ in colour between two pictures of one size, read back through point().
int differentPoints(const ImageSurface& a, const ImageSurface& b) {
    int differ = 0;
    for (int y = 0; y < a.heightPx(); ++y) {
        for (int x = 0; x < a.widthPx(); ++x) {
            const QPointF p = centreOf(a, x, y);
            differ += a.point(p.x(), p.y()) == b.point(p.x(), p.y()) ? 0 : 1;
        }
    }
    return differ;
}

// Where a colour is, in the picture's pixels.
QRectF extentOf(const QImage& image, Color colour) {
    const double ratio = image.devicePixelRatio();
    QRectF extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (fromQRgb(image.pixel(x, y)) == colour) extent |= QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
    return extent;
}

// The grid of a month: six lines down from under the headings, six across.
void drawGrid(Surface& s) {
    s.scale(0, 0, 7, 6.75);
    for (int c = 1; c < 7; ++c)
        s.line(c, 0.75, c, 6.75, colors::Black);
    for (int r = 0; r < 6; ++r)
        s.line(0, 0.75 + r, 7, 0.75 + r, colors::Black);
}

// A white picture of that size in a window on the screen, or none if the window never shows.
PictureBox* pictureOnTheScreen(QWidget& host, QSize size) {
    host.resize(size + QSize(20, 20));
    auto* pic = new PictureBox(&host, "picMonth");
    pic->widget()->setGeometry(QRect(QPoint(10, 10), size));
    pic->setBackColor(colors::White);
    host.show();
    return QTest::qWaitForWindowExposed(&host) ? pic : nullptr;
}

} // namespace

TEST(PictureRatioTest, AtRatioOneAPictureIsThePictureItAlwaysWas) {
    // Taken before pictures knew of ratios.
    ImageSurface s(211, 197);
    drawScene(s);
    EXPECT_EQ(pictureChecksum(s.image()), "31ef3b87d545dcaa");
}

TEST(PictureRatioTest, AboveRatioOneLinesBoxesAndPicturesCoverThePixelsTheyCoverAtOne) {
    ImageSurface one(211, 197);
    drawScene(one, false);
    for (const double ratio : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        ImageSurface s(211, 197, 15.0, ratio);
        drawScene(s, false);
        ASSERT_EQ(s.widthPx(), one.widthPx());
        EXPECT_EQ(s.image().devicePixelRatio(), ratio);
        EXPECT_EQ(s.image().size(), QSize(int(std::ceil(s.widthPx() * ratio)), int(std::ceil(s.heightPx() * ratio))));
        EXPECT_EQ(differentPoints(s, one), 0);
        if (ratio == std::round(ratio)) {
            // Each pixel is a block of device pixels of its colour at one: the picture at one, enlarged.
            const QImage enlarged = one.image().scaled(one.image().size() * ratio);
            EXPECT_TRUE(s.image().convertToFormat(enlarged.format()) == enlarged);
        }
    }
}

TEST(PictureRatioTest, AboveRatioOneTextIsDrawnAtTheDevicesResolutionWhereItStandsAtOne) {
    ImageSurface one(211, 197);
    const std::vector<double> measures = drawScene(one);
    for (const double ratio : {2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        ImageSurface s(211, 197, 15.0, ratio);
        // The same measures, so every painter places its texts where it always has.
        EXPECT_EQ(drawScene(s), measures);
        const QImage& image = s.image();
        std::set<Color> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(fromQRgb(image.pixel(x, y)));
        EXPECT_EQ(colours, (std::set<Color>{colors::ButtonFace, colors::Black, colors::White, colors::Red, colors::Blue,
                                            colors::Green, Teal}))
            << "nothing is smoothed";
        // The red "31" alone: its edges are finer than a pixel, and it stands where it stands at one.
        const QRect digits(s.widthPx() * 3 / 7, s.heightPx() * 2 / 7, s.widthPx() * 2 / 7, s.heightPx() / 7);
        EXPECT_GT(splitPixels(image, digits), 20) << "the digits' edges are not blocks of device pixels";
        const QRectF at = extentOf(image.copy(QRect(digits.topLeft() * ratio, digits.size() * ratio)), colors::Red);
        const QRectF atOne = extentOf(one.image().copy(digits), colors::Red);
        ASSERT_FALSE(atOne.isEmpty());
        EXPECT_NEAR(at.left(), atOne.left(), 1.0);
        EXPECT_NEAR(at.right(), atOne.right(), 1.0);
        EXPECT_NEAR(at.top(), atOne.top(), 1.0);
        EXPECT_NEAR(at.bottom(), atOne.bottom(), 1.0);
    }
}

TEST(PictureRatioTest, ADrawingKeepsItsColoursWhenItsRatioChanges) {
    ImageSurface one(211, 197);
    drawScene(one, false);
    ImageSurface s(211, 197);
    drawScene(s, false);
    s.setDevicePixelRatio(2);
    EXPECT_EQ(s.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(s.image().size(), one.image().size() * 2);
    EXPECT_EQ(differentPoints(s, one), 0);
    s.setDevicePixelRatio(1);
    EXPECT_TRUE(s.image() == one.image());

    // A cleared picture stays one colour, and is that colour at the new ratio.
    ImageSurface blank(40, 30);
    blank.setBackColor(Teal);
    blank.cls();
    blank.setDevicePixelRatio(2);
    EXPECT_EQ(blank.blankColour(), std::optional<Color>(Teal));
    EXPECT_EQ(blank.image().size(), QSize(80, 60));
    EXPECT_EQ(fromQRgb(blank.image().pixel(79, 59)), Teal);
    EXPECT_EQ(blank.point(100, 100), int64_t(Teal));
}

TEST(PictureRatioTest, APictureOnItsScreenIsDrawnAtTheScreensRatio) {
    QWidget host;
    PictureBox* pic = pictureOnTheScreen(host, QSize(211, 150));
    ASSERT_TRUE(pic);
    pic->scale(0, 0, 7, 6.75);
    pic->box(1, 1, 2, 2, colors::Red, true);
    pic->line(0, 0.75, 7, 0.75, colors::Black);
    pic->setFontSize(18);
    pic->setFontBold(true);
    pic->setCurrentX(3);
    pic->setCurrentY(2);
    pic->print("25");
    QApplication::processEvents();

    const double ratio = pic->widget()->devicePixelRatioF();
    const QImage& image = pic->imageSurface().image();
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    EXPECT_EQ(image.size(), QSize(211, 150) * ratio);
    // The screen shows the drawing device pixel for device pixel.
    EXPECT_TRUE(pic->widget()->grab().toImage().convertToFormat(image.format()) == image);
    EXPECT_EQ(pic->point(1.5, 1.5), colors::Red);
    EXPECT_EQ(pic->point(0.5, 0.75), colors::Black);
    EXPECT_EQ(pic->point(2.5, 1.5), colors::White);
    if (ratio == 1) GTEST_SKIP() << "a screen of one device pixel to the pixel; the run at two shows the rest";
    const QPoint textTopLeft = pic->toPixel(3, 2);
    const QRect digits(textTopLeft, pic->toPixel(3 + pic->textWidth("25"), 2 + pic->textHeight("25")));
    EXPECT_GT(splitPixels(image, digits), 10) << "the digits' edges are finer than the picture's pixels";
    EXPECT_EQ(splitPixels(image, QRect(pic->toPixel(0, 0.5), pic->toPixel(2.9, 2.3))), 0)
        << "lines and boxes cover their pixels whole";
}

TEST(PictureRatioTest, APicturesBorderIsItsOuterPixelsAtTheScreensRatio) {
    QWidget host;
    PictureBox* pic = pictureOnTheScreen(host, QSize(18, 18));
    ASSERT_TRUE(pic);
    pic->setBorder(true);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "showing a picture" : "drawn on");
        if (withPicture) pic->setPicture(picture);
        const QImage shown = pic->widget()->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        ASSERT_EQ(shown.size(), QSize(18, 18) * ratio);
        const Color inside = withPicture ? colors::Red : colors::White;
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool edge = x < ratio || y < ratio || x >= shown.width() - ratio || y >= shown.height() - ratio;
                wrong += fromQRgb(shown.pixel(x, y)) == (edge ? colors::Black : inside) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "device pixels off the one-pixel border and what it frames";
    }
}

TEST(PictureRatioTest, ALineIsTheSameWholeNumberOfDevicePixelsWideWhereverItStands) {
    ImageSurface one(211, 197);
    drawScene(one, false);
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        const std::vector<int> everyLine(6, int(std::lround(ratio)));
        ImageSurface s(211, 197, 15.0, ratio);
        s.setBackColor(colors::White);
        s.cls();
        drawGrid(s);
        EXPECT_EQ(lineWidths(s.image(), s.image().rect(), Qt::Vertical, colors::Black), everyLine);
        EXPECT_EQ(lineWidths(s.image(), s.image().rect(), Qt::Horizontal, colors::Black), everyLine);
        // An outlined box's edges are lines too, whichever corner comes first.
        s.cls();
        s.box(6.2, 5.9, 0.4, 1.3, colors::Blue, false);
        const std::vector<int> twoLines(2, int(std::lround(ratio)));
        EXPECT_EQ(lineWidths(s.image(), s.image().rect(), Qt::Vertical, colors::Blue), twoLines);
        EXPECT_EQ(lineWidths(s.image(), s.image().rect(), Qt::Horizontal, colors::Blue), twoLines);
        // And every colour still reads back where it reads back at one, slanting lines' included.
        drawScene(s, false);
        EXPECT_EQ(differentPoints(s, one), 0);
    }
}

TEST(PictureRatioTest, APicturesLinesAreTheSameWidthOnTheScreen) {
    QWidget host;
    PictureBox* pic = pictureOnTheScreen(host, QSize(211, 150));
    ASSERT_TRUE(pic);
    // Off the device pixels' grid at a ratio that is not whole.
    pic->widget()->move(11, 11);
    drawGrid(*pic);
    QApplication::processEvents();
    const double ratio = pic->widget()->devicePixelRatioF();
    const int width = int(std::lround(ratio));
    const std::vector<int> everyLine(6, width);
    const QImage& image = pic->imageSurface().image();
    EXPECT_EQ(lineWidths(image, image.rect(), Qt::Vertical, colors::Black), everyLine);
    EXPECT_EQ(lineWidths(image, image.rect(), Qt::Horizontal, colors::Black), everyLine);
    // On the screen, with and without the border, whose edges are lines too.
    const QRect picture =
        QRectF(QPointF(pic->widget()->pos()) * ratio, QSizeF(pic->widget()->size()) * ratio).toAlignedRect();
    for (const bool border : {false, true}) {
        SCOPED_TRACE(border ? "with a border" : "without a border");
        pic->setBorder(border);
        const QImage shown = host.grab().toImage();
        ASSERT_EQ(shown.devicePixelRatio(), ratio);
        const std::vector<int> lines(border ? 8 : 6, width);
        EXPECT_EQ(lineWidths(shown, picture, Qt::Vertical, colors::Black), lines);
        EXPECT_EQ(lineWidths(shown, picture, Qt::Horizontal, colors::Black), lines);
    }
}
