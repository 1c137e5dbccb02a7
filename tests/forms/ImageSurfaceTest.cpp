#include "platform/forms/ImageSurface.h"
#include "platform/core/RuntimeError.h"

#include "DrawingTestSupport.h"
#include <QImage>

#include <gtest/gtest.h>
#include <set>

using namespace platform;

namespace {

// The colours of the image inside a pixel rectangle (inclusive) and outside it.
struct ColourCensus {
    std::set<Color> inside;
    std::set<Color> outside;
};

ColourCensus census(const QImage& image, const QRect& area) {
    ColourCensus c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (area.contains(x, y) ? c.inside : c.outside)
                .insert(rgb(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))));
    return c;
}

TEST(ImageSurfaceTest, FilledBoxReadsBackExactlyWithRedInTheLowestByte) {
    const Color colours[] = {colors::Red, colors::Blue, rgb(1, 2, 3), 0x123456, rgb(254, 128, 7), colors::Black};
    for (Color c : colours) {
        SCOPED_TRACE(c);
        ImageSurface s(100, 80);
        s.scale(0, 0, 10, 8);
        s.box(2, 2, 6, 5, c, true);
        EXPECT_EQ(s.point(4, 3), int64_t(c));
        EXPECT_EQ(s.point(8, 7), int64_t(colors::White));
        // At the Qt boundary the bytes are in Qt's order.
        const QRgb px = s.image().pixel(40, 30);
        EXPECT_EQ(qRed(px), red(c));
        EXPECT_EQ(qGreen(px), green(c));
        EXPECT_EQ(qBlue(px), blue(c));
    }
}

struct ScaleCase {
    int widthPx, heightPx;
    int left, top, right, bottom; // expected pixels of the box (1,1)-(2,2), inclusive
};

TEST(ImageSurfaceTest, UserScaleMapsABoxOntoItsPixels) {
    // A month grid: seven columns and six and three quarter rows.
    const ScaleCase cases[] = {
        {350, 270, 50, 40, 100, 80},  // 50 x 40 pixels a unit
        {497, 383, 71, 57, 142, 113}, // 71 x 56.74: corners round to the nearest pixel
    };
    for (const ScaleCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.widthPx << "x" << k.heightPx);
        ImageSurface s(k.widthPx, k.heightPx);
        s.scale(0, 0, 7, 6.75);
        EXPECT_DOUBLE_EQ(s.scaleWidth(), 7);
        EXPECT_DOUBLE_EQ(s.scaleHeight(), 6.75);
        s.box(1, 1, 2, 2, colors::Green, true);
        const ColourCensus c = census(s.image(), QRect(QPoint(k.left, k.top), QPoint(k.right, k.bottom)));
        EXPECT_EQ(c.inside, std::set<Color>{colors::Green});
        EXPECT_EQ(c.outside, std::set<Color>{colors::White});
    }
}

TEST(ImageSurfaceTest, WithoutUserScaleUnitsAreTwips) {
    ImageSurface s(200, 100, 15);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 1500);
    s.box(150, 300, 450, 600, colors::Red, true); // pixels 10..30 x 20..40
    const ColourCensus c = census(s.image(), QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_EQ(c.inside, std::set<Color>{colors::Red});
    EXPECT_EQ(c.outside, std::set<Color>{colors::White});

    s.scale(0, 0, 1, 1);
    s.resetScale();
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 3000);
    EXPECT_EQ(s.point(160, 310), int64_t(colors::Red));
}

TEST(ImageSurfaceTest, PointOutsideThePictureIsMinusOne) {
    ImageSurface s(350, 270);
    s.scale(0, 0, 7, 6.75);
    const std::pair<double, double> outside[] = {{-0.5, 1}, {1, -0.5}, {7.5, 1}, {1, 7}, {-1, -1}, {100, 100}};
    for (auto [x, y] : outside)
        EXPECT_EQ(s.point(x, y), -1) << x << "," << y;
    const std::pair<double, double> inside[] = {{0, 0}, {6.95, 6.7}, {3.5, 3}};
    for (auto [x, y] : inside)
        EXPECT_EQ(s.point(x, y), int64_t(colors::White)) << x << "," << y;
}

TEST(ImageSurfaceTest, ColouredDayNumberIsDrawnInExactlyItsColourInsideItsTextBox) {
    ImageSurface s(350, 270);
    s.scale(0, 0, 7, 6.75);
    const Color dayColour = rgb(200, 30, 90);
    s.setFontName("Arial");
    s.setFontSize(12);
    s.setFontBold(true);
    s.setForeColor(dayColour);
    s.setCurrentX(1.2);
    s.setCurrentY(2.1);
    const double w = s.textWidth("15");
    const double h = s.textHeight("15");
    s.print("15");

    // Text pixels have the fore colour and nothing else (no antialiasing), and stay in the measured box.
    const QRect textBox(QPoint(60, 84), QPoint(int(60 + w * 50), int(84 + h * 40)));
    const ColourCensus c = census(s.image(), textBox);
    EXPECT_EQ(c.inside, (std::set<Color>{colors::White, dayColour}));
    EXPECT_EQ(c.outside, std::set<Color>{colors::White});
    EXPECT_DOUBLE_EQ(s.currentX(), 1.2 + w);
    EXPECT_DOUBLE_EQ(s.currentY(), 2.1);
}

TEST(ImageSurfaceTest, NewLineAndLineBreaksGoBackToTheScaleLeftOneLineDown) {
    ImageSurface s(400, 300);
    s.scale(10, 20, 50, 50);
    s.setCurrentX(30);
    s.setCurrentY(25);
    const double h = s.textHeight("x");
    s.print("abc");
    s.newLine();
    EXPECT_DOUBLE_EQ(s.currentX(), 10);
    EXPECT_DOUBLE_EQ(s.currentY(), 25 + h);

    // Printing a text with a line break is printing its lines with a new line between them.
    ImageSurface a(200, 100), b(200, 100);
    a.print("Monday\r\nTuesday");
    b.print("Monday");
    b.newLine();
    b.print("Tuesday");
    EXPECT_EQ(a.image(), b.image());
    EXPECT_DOUBLE_EQ(a.currentX(), b.currentX());
    EXPECT_DOUBLE_EQ(a.currentY(), b.currentY());
    EXPECT_DOUBLE_EQ(a.textHeight("Monday\nTuesday"), 2 * a.textHeight("Monday"));
    EXPECT_DOUBLE_EQ(a.textWidth("Monday\nTuesday"), a.textWidth("Tuesday"));
}

TEST(ImageSurfaceTest, OldSystemFontsAreDrawnInTheSubstitute) {
    ImageSurface s(300, 100);
    s.setFontSize(10);
    s.setFontName("Liberation Sans");
    const double width = s.textWidth("September 2026");
    const double height = s.textHeight("September 2026");
    for (const char* name : {"MS Sans Serif", "Arial", "arial"}) {
        s.setFontName(name);
        EXPECT_EQ(s.fontName(), name); // the program reads back what it set
        EXPECT_DOUBLE_EQ(s.textWidth("September 2026"), width) << name;
        EXPECT_DOUBLE_EQ(s.textHeight("September 2026"), height) << name;
    }
    s.setFontBold(true);
    EXPECT_GT(s.textWidth("September 2026"), width);
}

TEST(ImageSurfaceTest, FontSizeIsInPointsWhateverThePixelDensity) {
    // Twips are physical, so a text measures about the same in twips at 96 and at 192 dpi; hinting differs.
    ImageSurface at96(400, 100, 15), at192(800, 200, 7.5);
    for (ImageSurface* s : {&at96, &at192}) {
        s->setFontName("Arial");
        s->setFontSize(12);
    }
    EXPECT_NEAR(at192.textWidth("Wednesday"), at96.textWidth("Wednesday"), at96.textWidth("Wednesday") * 0.05);
    EXPECT_NEAR(at192.textHeight("W"), at96.textHeight("W"), at96.textHeight("W") * 0.05);
    // 12 points are 240 twips; a line of Liberation Sans is about 1.15 em.
    EXPECT_NEAR(at96.textHeight("W"), 240 * 1.15, 20);
}

TEST(ImageSurfaceTest, LineIsOnePixelThickAndMovesTheCurrentPoint) {
    ImageSurface s(100, 100);
    s.scale(0, 0, 10, 10);
    s.line(1, 5, 9, 5, colors::Blue);
    const ColourCensus c = census(s.image(), QRect(QPoint(10, 50), QPoint(90, 50)));
    EXPECT_EQ(c.inside, std::set<Color>{colors::Blue});
    EXPECT_EQ(c.outside, std::set<Color>{colors::White});
    EXPECT_DOUBLE_EQ(s.currentX(), 9);
    EXPECT_DOUBLE_EQ(s.currentY(), 5);
}

TEST(ImageSurfaceTest, OutlinedBoxDrawsOnlyTheEdgesThroughBothCorners) {
    ImageSurface s(100, 100);
    s.scale(0, 0, 10, 10);
    s.box(8, 7, 2, 3, colors::Red, false); // corners in any order
    const QImage& img = s.image();
    for (QPoint edge : {QPoint(20, 30), QPoint(80, 70), QPoint(50, 30), QPoint(50, 70), QPoint(20, 50), QPoint(80, 50)})
        EXPECT_EQ(img.pixel(edge), qRgb(255, 0, 0)) << edge.x() << "," << edge.y();
    const ColourCensus c = census(img, QRect(QPoint(21, 31), QPoint(79, 69)));
    EXPECT_EQ(c.inside, std::set<Color>{colors::White});
    EXPECT_EQ(s.point(2, 3), int64_t(colors::Red));
    EXPECT_EQ(s.point(1.9, 3), int64_t(colors::White));
    EXPECT_DOUBLE_EQ(s.currentX(), 2);
    EXPECT_DOUBLE_EQ(s.currentY(), 3);
}

TEST(ImageSurfaceTest, ClsFillsWithTheBackColourAndResetsTheCurrentPoint) {
    ImageSurface s(60, 40);
    s.scale(0, 0, 6, 4);
    s.box(1, 1, 3, 3, colors::Red, true);
    s.setBackColor(colors::ButtonFace);
    EXPECT_EQ(s.point(2, 2), int64_t(colors::Red)); // a new back colour shows at the next clear
    s.setCurrentX(4);
    s.setCurrentY(3);
    s.cls();
    EXPECT_EQ(census(s.image(), QRect()).outside, std::set<Color>{colors::ButtonFace});
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
}

TEST(ImageSurfaceTest, ResizeKeepsTheDrawingAndFillsTheNewAreaWithTheBackColour) {
    ImageSurface s(100, 50);
    s.setBackColor(colors::Yellow);
    s.box(0, 0, 300, 300, colors::Red, true); // twips: pixels 0..20
    s.resize(200, 80);
    EXPECT_EQ(s.image().size(), QSize(200, 80));
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 3000);
    EXPECT_EQ(census(s.image(), QRect(0, 0, 21, 21)).inside, std::set<Color>{colors::Red});
    EXPECT_EQ(s.image().pixel(150, 70), qRgb(255, 255, 0));  // grown
    EXPECT_EQ(s.image().pixel(50, 30), qRgb(255, 255, 255)); // old background stays as drawn

    // A user scale is stretched over the new size, and shrinking crops.
    s.scale(0, 0, 10, 10);
    s.resize(10, 10);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 10);
    EXPECT_EQ(census(s.image(), QRect()).outside, std::set<Color>{colors::Red});
    EXPECT_EQ(s.point(9, 9), int64_t(colors::Red));
}

TEST(ImageSurfaceTest, ScaleWithoutExtentIsAnInvalidCall) {
    ImageSurface s(10, 10);
    try {
        s.scale(0, 0, 0, 5);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 150); // still twips
}

} // namespace

// Drawing steps follow each other on one image: a copy of the drawing taken in between keeps what it
// showed, every step starts from a new painter's state, and a clear or a resize in between refills or
// replaces the image under them.
TEST(ImageSurfaceTest, StepsDrawnOneAfterAnotherLeaveEarlierCopiesAndEachOtherAlone) {
    ImageSurface s(100, 100);
    s.scale(0, 0, 10, 10);
    s.box(1, 1, 3, 3, colors::Red, true);
    const QImage before = s.image();
    s.box(6, 6, 8, 8, colors::Blue, true);
    EXPECT_EQ(before.pixel(70, 70), qRgb(255, 255, 255));
    EXPECT_EQ(s.image().pixel(70, 70), qRgb(0, 0, 255));

    // Text after a line, and a line after text: neither takes the other's colour or its smoothing.
    s.cls();
    s.setForeColor(colors::Green);
    s.setCurrentX(1);
    s.setCurrentY(4);
    s.print(QStringLiteral("8"));
    s.line(0, 9, 10, 9, colors::Red);
    s.setCurrentX(5);
    s.setCurrentY(4);
    s.print(QStringLiteral("8"));
    const ColourCensus text = census(s.image(), QRect(QPoint(10, 40), QPoint(89, 85)));
    EXPECT_EQ(text.inside, (std::set<Color>{colors::White, colors::Green}));
    EXPECT_EQ(census(s.image(), QRect(QPoint(0, 90), QPoint(99, 90))).inside, std::set<Color>{colors::Red});

    s.cls();
    s.box(0, 0, 2, 2, colors::Blue, true);
    EXPECT_EQ(s.point(5, 5), int64_t(colors::White));
    s.resize(120, 120);
    s.box(9.5, 9.5, 9.9, 9.9, colors::Red, true);
    EXPECT_EQ(s.point(1, 1), int64_t(colors::Blue));
    EXPECT_EQ(s.point(9.7, 9.7), int64_t(colors::Red));
    EXPECT_EQ(s.point(8, 8), int64_t(colors::White));
}
