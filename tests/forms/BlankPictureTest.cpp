// A picture that is cleared or never drawn on looks, reads back and grows exactly like one whose every pixel
// was filled: on the screen, through point(), in its image, and once it is drawn on again.

#include "platform/forms/ImageSurface.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

constexpr Color Teal = 0x808000, Pink = 0xCBC0FF;

// Every pixel of the image, in the colour given.
QImage filled(int w, int h, Color c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQColor(c));
    return image;
}

// What the picture shows on the screen.
QImage shown(PictureBox& pic) {
    return pic.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(BlankPictureTest, ASurfaceOfOneColourReadsBackAsFilledWithIt) {
    ImageSurface s(30, 20);
    EXPECT_EQ(s.point(0, 0), int64_t(colors::White)) << "a new surface is white";
    EXPECT_EQ(s.point(30 * 15, 0), -1) << "outside";
    EXPECT_TRUE(s.image() == filled(30, 20, colors::White));

    s.box(0, 0, 150, 150, colors::Red, true);
    s.setBackColor(Teal);
    s.cls();
    EXPECT_EQ(s.point(5 * 15, 5 * 15), int64_t(Teal));
    EXPECT_EQ(s.point(29 * 15, 19 * 15), int64_t(Teal));
    EXPECT_EQ(s.point(-30, 0), -1);
    EXPECT_TRUE(s.image() == filled(30, 20, Teal));

    // Growing keeps one colour while the back colour is the same...
    s.resize(40, 25);
    EXPECT_TRUE(s.image() == filled(40, 25, Teal));
    // ...and gives the new area the new colour when it is not.
    s.setBackColor(Pink);
    s.resize(50, 30);
    QImage expected = filled(50, 30, Pink);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 40; ++x)
            expected.setPixel(x, y, toQColor(Teal).rgb());
    EXPECT_TRUE(s.image() == expected);
    EXPECT_EQ(s.point(45 * 15, 5 * 15), int64_t(Pink));
    EXPECT_EQ(s.point(5 * 15, 5 * 15), int64_t(Teal));
}

TEST(BlankPictureTest, DrawingAfterAClearStartsFromTheBackColour) {
    const std::vector<std::pair<const char*, std::function<void(ImageSurface&)>>> drawings = {
        {"box", [](ImageSurface& s) { s.box(75, 75, 150, 150, colors::Red, false); }},
        {"line", [](ImageSurface& s) { s.line(0, 0, 300, 200, colors::Blue); }},
        {"text", [](ImageSurface& s) { s.print("25"); }},
    };
    for (const auto& [what, draw] : drawings) {
        // The same drawing on a surface cleared after other drawing, and on one filled by hand.
        ImageSurface cleared(30, 20), fresh(30, 20);
        cleared.setBackColor(Teal);
        fresh.setBackColor(Teal);
        cleared.box(0, 0, 450, 300, colors::Red, true);
        cleared.cls();
        fresh.box(0, 0, 450, 300, Teal, true);
        fresh.setCurrentX(0);
        fresh.setCurrentY(0);
        draw(cleared);
        draw(fresh);
        EXPECT_TRUE(cleared.image() == fresh.image()) << what;
    }
}

TEST(BlankPictureTest, APictureShowsItsClearedOrDrawnSurfaceOnTheScreen) {
    QWidget host;
    host.resize(200, 150);
    auto* pic = new PictureBox(&host, "picMain");
    pic->widget()->setGeometry(5, 5, 120, 90);
    host.show();
    QApplication::processEvents();

    EXPECT_TRUE(shown(*pic) == filled(120, 90, colors::White)) << "never drawn on";
    pic->setBackColor(Teal);
    EXPECT_TRUE(shown(*pic) == filled(120, 90, Teal)) << "a new back colour clears it";

    pic->box(0, 0, 300, 300, colors::Red, true);
    QImage drawn = filled(120, 90, Teal);
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 20; ++x)
            drawn.setPixel(x, y, toQColor(colors::Red).rgb());
    EXPECT_TRUE(shown(*pic) == drawn) << "drawn on";

    pic->cls();
    pic->widget()->resize(160, 120);
    QApplication::processEvents();
    EXPECT_TRUE(shown(*pic) == filled(160, 120, Teal)) << "cleared, then grown";
    EXPECT_EQ(pic->point(150 * 15, 110 * 15), int64_t(Teal));
}
