// A picture is drawn at its screen's device pixel ratio: at one it is the picture it has always been, pixel
// for pixel; above one its lines and boxes cover exactly the pixels they cover at one, enlarged, so every
// colour reads back at the same point, while its text is drawn at the finer resolution.

#include "platform/forms/ImageSurface.h"
#include "platform/forms/PictureBox.h"

#include "support/PicturePixels.h"
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Color Teal = 0x808000;

// What the painters draw on a month picture, and what they never do but a picture must take: a diagonal
// line, reversed corners, a picture stretched, text in each face and size, tabs, two lines, and drawing
// after the picture grew.
void drawScene(ImageSurface& s) {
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
        s.setFontName(t.font);
        s.setFontSize(t.size);
        s.setFontBold(t.bold);
        s.setForeColor(t.colour);
        s.setCurrentX(t.x);
        s.setCurrentY(t.y);
        s.print(t.text);
    }
    s.resize(s.widthPx() + 23, s.heightPx() + 17);
    s.box(6.2, 6.1, 6.9, 6.7, colors::Green, true);
    s.setCurrentX(6.3);
    s.setCurrentY(6.2);
    s.print("7");
}

} // namespace

TEST(PictureRatioTest, AtRatioOneAPictureIsThePictureItAlwaysWas) {
    // Taken before pictures knew of ratios.
    ImageSurface s(211, 197);
    drawScene(s);
    EXPECT_EQ(pictureChecksum(s.image()), "31ef3b87d545dcaa");
}

TEST(PictureRatioTest, APictureOnItsScreenIsDrawnAtTheScreensRatio) {
    QWidget host;
    host.resize(300, 200);
    auto* pic = new PictureBox(&host, "picMonth");
    pic->widget()->setGeometry(10, 10, 211, 150);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    pic->setBackColor(colors::White);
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
