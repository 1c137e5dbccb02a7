/*
 * Tests RecordingSurface, a surface that logs each drawing and state call with its arguments and
 * the font, colour and position in force at the time. It measures text and moves its current point
 * just as an ImageSurface of the same size does, so a recorded layout matches a drawn one. Its
 * point() answers from the filled boxes it has recorded, falling back to the back colour inside
 * the surface and -1 outside it.
 */
#include "platform/forms/RecordingSurface.h"
#include "platform/forms/ImageSurface.h"

#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RecordingSurfaceTest, RecordsEachCallWithItsArgumentsAndTheStateItWasMadeIn) {
    RecordingSurface s(350, 270);
    s.scale(0, 0, 7, 6.75);
    s.setFontName("Arial");
    s.setFontSize(12);
    s.setFontBold(true);
    s.setForeColor(colors::Red);
    s.setCurrentX(1);
    s.setCurrentY(2);
    // Measuring is not logged; the two results are used to check the extent of the print that
    // follows.
    const double w = s.textWidth("15"), h = s.textHeight("15"); // queries are not recorded
    s.print("15");
    s.setFontBold(false);
    s.setForeColor(colors::Blue);
    s.line(0, 1, 7, 1, colors::Green);
    s.box(1, 1, 2, 2, rgb(1, 2, 3), true);

    QStringList ops;
    for (const auto& c : s.calls())
        ops << c.op;
    EXPECT_EQ(ops, QStringList({"scale", "setFontName", "setFontSize", "setFontBold", "setForeColor", "setCurrentX",
                                "setCurrentY", "print", "setFontBold", "setForeColor", "line", "box"}));

    const auto prints = s.calls("print");
    ASSERT_EQ(prints.size(), 1u);
    const auto& p = prints[0];
    EXPECT_EQ(p.text, "15");
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 2);
    // x2 and y2 are the start point plus the measured width and height, giving the print's box.
    EXPECT_DOUBLE_EQ(p.x2, 1 + w);
    EXPECT_DOUBLE_EQ(p.y2, 2 + h);
    EXPECT_GT(w, 0);
    EXPECT_EQ(p.fontName, "Arial");
    EXPECT_DOUBLE_EQ(p.fontSize, 12);
    EXPECT_TRUE(p.fontBold);
    EXPECT_EQ(p.color, colors::Red);

    const auto l = s.calls("line").at(0);
    // A line keeps the colour passed to it and records the font state of its moment, which is no
    // longer bold.
    EXPECT_EQ(l.color, colors::Green); // a line's own colour, not the fore colour
    EXPECT_FALSE(l.fontBold);
    const auto b = s.calls("box").at(0);
    EXPECT_EQ(b.color, rgb(1, 2, 3));
    EXPECT_TRUE(b.filled);
    EXPECT_EQ(b.toString(), "box(1, 1, 2, 2, filled, color=197121, font=Arial 12)");
    // printed() collects only the text of each print.
    EXPECT_EQ(s.printed(), QStringList{"15"});
}

struct MeasureCase {
    const char* font;
    double points;
    bool bold;
    double twipsPerPixel;
    bool userScale;
};

// The recorder measures as a picture of the same size, so a recorded layout is the one a picture draws.
TEST(RecordingSurfaceTest, MeasuresTextAndMovesLikeAPictureOfTheSameSize) {
    const MeasureCase cases[] = {
        {"MS Sans Serif", 8.25, false, 15, false},
        {"Arial", 12, true, 15, true},
        {"Arial", 20, false, 7.5, true},
        {"Liberation Serif", 9, false, 15, false},
    };
    for (const MeasureCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.font << " " << k.points << (k.bold ? " bold" : "") << " @"
                                        << k.twipsPerPixel);
        // The third argument is twips per pixel; the cases cover 15 and 7.5, with and without a
        // user scale.
        RecordingSurface rec(350, 270, k.twipsPerPixel);
        ImageSurface pic(350, 270, k.twipsPerPixel);
        // The same sequence of calls runs on both surfaces through the Surface base, so any
        // difference comes from the surfaces.
        for (Surface* s : {static_cast<Surface*>(&rec), static_cast<Surface*>(&pic)}) {
            if (k.userScale) s->scale(0, 0, 7, 6.75);
            s->setFontName(k.font);
            s->setFontSize(k.points);
            s->setFontBold(k.bold);
            s->setCurrentX(s->scaleWidth() / 3);
            s->print("Wed 30");
            s->print(" - ");
            s->newLine();
            s->print("Thursday\nFriday");
        }
        EXPECT_DOUBLE_EQ(rec.textWidth("December"), pic.textWidth("December"));
        EXPECT_DOUBLE_EQ(rec.textHeight("December"), pic.textHeight("December"));
        EXPECT_DOUBLE_EQ(rec.currentX(), pic.currentX());
        EXPECT_DOUBLE_EQ(rec.currentY(), pic.currentY());
        // The embedded newline splits the last print into two printed entries.
        EXPECT_EQ(rec.printed(), QStringList({"Wed 30", " - ", "Thursday", "Friday"}));
        EXPECT_GT(rec.textWidth("December"), 0);
    }
}

TEST(RecordingSurfaceTest, PointIsTheLastFilledBoxContainingItElseTheBackColour) {
    RecordingSurface s(350, 270);
    s.scale(0, 0, 7, 6.75);
    s.box(0, 0, 4, 4, colors::Red, true);
    // Corners are normalised, and where boxes overlap the later one wins: (2.5, 2.5) lies in both
    // the red and the blue box.
    s.box(3, 3, 2, 2, colors::Blue, true);      // corners in any order
    s.box(0, 0, 7, 6.75, colors::Green, false); // an outline fills nothing
    EXPECT_EQ(s.point(1, 1), int64_t(colors::Red));
    EXPECT_EQ(s.point(2.5, 2.5), int64_t(colors::Blue));
    EXPECT_EQ(s.point(3, 3), int64_t(colors::Blue)); // corners belong to the box
    EXPECT_EQ(s.point(5, 5), int64_t(colors::White));
    // The left and top edges are inside, while the far edges at the scale's width 7 and height
    // 6.75 are outside.
    for (auto [x, y] : {std::pair{-0.1, 1.0}, {1.0, -0.1}, {7.0, 1.0}, {1.0, 6.75}})
        EXPECT_EQ(s.point(x, y), -1) << x << "," << y;

    s.setBackColor(colors::ButtonFace);
    // cls forgets the recorded boxes and puts the current point back at the origin.
    s.cls();
    EXPECT_EQ(s.point(1, 1), int64_t(colors::ButtonFace));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
}

TEST(RecordingSurfaceTest, LinesAndBoxesLeaveTheCurrentPointAtTheirSecondCorner) {
    RecordingSurface s(100, 100);
    // Coordinates past the 100×100 surface are accepted and still move the current point.
    s.line(10, 20, 300, 400, colors::Black);
    EXPECT_DOUBLE_EQ(s.currentX(), 300);
    EXPECT_DOUBLE_EQ(s.currentY(), 400);
    // A box leaves its second corner as the current point even when that corner is the smaller
    // one.
    s.box(500, 600, 50, 60, colors::Black, false);
    EXPECT_DOUBLE_EQ(s.currentX(), 50);
    EXPECT_DOUBLE_EQ(s.currentY(), 60);
    s.print("x");
    EXPECT_DOUBLE_EQ(s.calls("print").at(0).x, 50);
    EXPECT_DOUBLE_EQ(s.calls("print").at(0).y, 60);
}

} // namespace
