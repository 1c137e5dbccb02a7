/*
 * Checks that a PictureBox keeps what is drawn on it through resizes, while hidden and before its
 * window first shows, that presses reach MouseDown and MouseUp in the current user scale (or in
 * twips when none is set), that setting the back colour clears to it, and that a label on the
 * picture gets its own presses. Each test starts from a fresh 500 x 400 host holding a 140 x 135
 * picture at (10, 10). Drawing positions are written in pixels and turned into twips by tx and ty.
 */
#include "platform/forms/PictureBox.h"
#include "platform/forms/ImageSurface.h"
#include "platform/forms/Label.h"
#include "platform/forms/Screen.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;

namespace {

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        pic = new PictureBox(host.get(), "picMonth");
        // The picture sits 10 pixels into the host, so clicks sent to the host's window add 10 to
        // each picture coordinate.
        pic->widget()->setGeometry(10, 10, 140, 135);
    }
    // Destroying the host before the next SetUp gives each test a fresh window.
    void TearDown() override { host.reset(); }

    void show() {
        host->show();
        // Waiting for exposure makes later paints, grabs and mouse events act on a window that is
        // really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    // The twips of a pixel's top-left corner.
    static double tx(int px) { return px * twipsPerPixelX(); }
    // At 15 twips a pixel, for example, ty(100) is 1500.
    static double ty(int px) { return px * twipsPerPixelY(); }

    std::unique_ptr<QWidget> host;
    PictureBox* pic = nullptr;
};

// Holds the last press or release a handler saw, with count raised on every call so a test can
// tell how many arrived.
struct Press {
    int button = 0;
    double x = 0;
    double y = 0;
    int count = 0;
};

} // namespace

TEST_F(PictureBoxTest, DrawingPersistsAcrossResizesAndWhileHidden) {
    show();
    pic->setBackColor(colors::White);
    // The box spans pixels 100 to 130 across and 100 to 125 down, so (129, 124) lies just inside
    // its far corner.
    pic->box(tx(100), ty(100), tx(130), ty(125), colors::Red, true);
    pic->line(tx(0), ty(5), tx(20), ty(5), colors::Blue);
    ASSERT_EQ(pic->point(tx(110), ty(110)), colors::Red);

    struct Step {
        const char* what;
        QSize size;
    };
    // Shrinking to 50 x 40 cuts off both the box and the line, so they can only come back on the
    // later grow if the drawing is kept apart from the widget's size.
    for (const Step& s :
         {Step{"larger", {300, 260}}, Step{"smaller than the drawing", {50, 40}}, Step{"large again", {320, 280}}}) {
        SCOPED_TRACE(s.what);
        pic->widget()->resize(s.size);
        QApplication::processEvents();
        EXPECT_EQ(pic->point(tx(110), ty(110)), colors::Red);
        EXPECT_EQ(pic->point(tx(129), ty(124)), colors::Red);
        EXPECT_EQ(pic->point(tx(10), ty(5)), colors::Blue);
        // (60, 60) was never drawn on, so it must keep the back colour.
        EXPECT_EQ(pic->point(tx(60), ty(60)), colors::White);
    }
    // New room has the back colour.
    EXPECT_EQ(pic->point(tx(310), ty(270)), colors::White);

    // Drawing while hidden lands, and shows once the picture is shown again.
    pic->setVisible(false);
    pic->box(tx(200), ty(200), tx(210), ty(210), colors::Green, true);
    EXPECT_EQ(pic->point(tx(205), ty(205)), colors::Green);
    EXPECT_EQ(pic->point(tx(110), ty(110)), colors::Red);
    pic->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(pic->point(tx(205), ty(205)), colors::Green);
    // Reading the grabbed widget, not just point(), shows the hidden drawing actually reached the
    // screen.
    const QImage shown = pic->widget()->grab().toImage();
    EXPECT_EQ(fromQRgb(shown.pixel(205, 205)), colors::Green) << "the widget shows what was drawn";
    EXPECT_EQ(fromQRgb(shown.pixel(110, 110)), colors::Red);
}

// Nothing is shown before the drawing, so the drawing must survive the first show and a later
// resize.
TEST_F(PictureBoxTest, DrawingBeforeTheWindowIsShownIsKept) {
    pic->setBackColor(colors::White);
    pic->box(tx(20), ty(20), tx(40), ty(40), colors::Red, true);
    show();
    pic->widget()->resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(pic->point(tx(30), ty(30)), colors::Red);
    EXPECT_EQ(fromQRgb(pic->widget()->grab().toImage().pixel(30, 30)), colors::Red);
}

TEST_F(PictureBoxTest, MouseDownArrivesInTheUserScale) {
    show();
    Press down;
    Press up;
    pic->MouseDown = [&](int b, int, double x, double y) { down = {b, x, y, down.count + 1}; };
    pic->MouseUp = [&](int b, int, double x, double y) { up = {b, x, y, up.count + 1}; };

    // Before a scale, in twips.
    QTest::mousePress(pic->widget(), Qt::LeftButton, {}, QPoint(14, 27));
    // With no scale set, a press at pixel (14, 27) arrives as that pixel's top-left corner in
    // twips.
    QTest::mouseRelease(pic->widget(), Qt::LeftButton, {}, QPoint(14, 27));
    EXPECT_EQ(down.count, 1);
    EXPECT_DOUBLE_EQ(down.x, tx(14));
    EXPECT_DOUBLE_EQ(down.y, ty(27));

    struct Case {
        const char* what;
        QSize size;
        double ux;
        double uy;
    };
    // At 140 pixels across 7 units one unit is 20 pixels, so 3.5 is pixel 70; at 211 across, 3.5 /
    // (7 / 211) is 105.5, which truncates to pixel 105.
    const std::vector<Case> cases = {
        {"whole pixels per unit", {140, 135}, 3.5, 2.25},
        {"odd size", {211, 97}, 3.5, 2.25},
        {"near the far corner", {211, 97}, 6.9, 6.6},
        {"first pixel", {140, 135}, 0.05, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pic->widget()->resize(c.size);
        // The scale is set again after each resize so that (0, 0) to (7, 6.75) always covers the
        // whole widget.
        pic->scale(0, 0, 7, 6.75);
        const double unitX = 7.0 / c.size.width();
        const double unitY = 6.75 / c.size.height();
        // Truncating gives the pixel holding the user point, so a reading within one pixel's width
        // (unitX, unitY) of it is close enough.
        const QPoint at(int(c.ux / unitX), int(c.uy / unitY));
        QTest::mousePress(pic->widget(), Qt::RightButton, {}, at);
        QTest::mouseRelease(pic->widget(), Qt::RightButton, {}, at);
        EXPECT_EQ(down.button, mouse::Right);
        EXPECT_NEAR(down.x, c.ux, unitX);
        EXPECT_NEAR(down.y, c.uy, unitY);
        EXPECT_NEAR(up.x, c.ux, unitX);
        EXPECT_NEAR(up.y, c.uy, unitY);
        // toPixel must map the user point back to the same pixel that was pressed.
        EXPECT_EQ(pic->toPixel(c.ux, c.uy), at);
    }

    // A scale with an offset origin.
    pic->widget()->resize(200, 100);
    // scale takes two corners: across 200 pixels from -1 to 1, pixel 150 is -1 + 150 * 2 / 200 =
    // 0.5; down 100 pixels from 10 to 20, pixel 25 is 12.5.
    pic->scale(-1, 10, 1, 20);
    QTest::mousePress(pic->widget(), Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_NEAR(down.x, 0.5, 0.01);
    EXPECT_NEAR(down.y, 12.5, 0.1);

    // Back to twips.
    pic->resetScale();
    // After resetScale, presses arrive in twips again.
    QTest::mousePress(pic->widget(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_DOUBLE_EQ(down.x, tx(20));
    EXPECT_DOUBLE_EQ(down.y, ty(30));
}

TEST_F(PictureBoxTest, ScaledDrawingLandsWhereThePressIs) {
    show();
    pic->widget()->resize(140, 135);
    pic->scale(0, 0, 7, 6.75);
    pic->setBackColor(colors::White);
    // At 20 pixels a unit this box covers pixels 60 to 80 across and 40 to 60 down, so the press
    // at (70, 45), or (3.5, 2.25), falls inside it and the press at (10, 10), or (0.5, 0.5), falls
    // outside.
    pic->box(3, 2, 4, 3, colors::Red, true);
    double x = -1;
    double y = -1;
    pic->MouseDown = [&](int, int, double px, double py) {
        x = px;
        y = py;
    };
    QTest::mousePress(pic->widget(), Qt::LeftButton, {}, QPoint(70, 45));
    // Reading the colour at the press's own coordinates checks that presses and drawing use the
    // same conversion.
    EXPECT_EQ(pic->point(x, y), colors::Red) << "the press at (" << x << ", " << y << ") is inside the red box";
    QTest::mousePress(pic->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pic->point(x, y), colors::White);
}

TEST_F(PictureBoxTest, SetBackColorClearsToThatColour) {
    show();
    pic->box(tx(5), ty(5), tx(50), ty(50), colors::Red, true);
    // Setting the back colour after drawing wipes the red box as well.
    pic->setBackColor(colors::Yellow);
    // (139, 134) is the picture's last pixel.
    for (auto [px, py] : std::vector<std::pair<int, int>>{{10, 10}, {0, 0}, {139, 134}, {70, 70}})
        EXPECT_EQ(pic->point(tx(px), ty(py)), colors::Yellow) << px << "," << py;
    EXPECT_EQ(pic->BackColor(), colors::Yellow);

    // cls and new room use it as well.
    pic->box(tx(5), ty(5), tx(50), ty(50), colors::Blue, true);
    // cls fills with the back colour set earlier, not the colour in force at the start.
    pic->cls();
    EXPECT_EQ(pic->point(tx(10), ty(10)), colors::Yellow);
    pic->widget()->resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(pic->point(tx(250), ty(250)), colors::Yellow);
    EXPECT_EQ(fromQRgb(pic->widget()->grab().toImage().pixel(250, 250)), colors::Yellow);
}

TEST_F(PictureBoxTest, ControlsOnAPictureReportTheirOwnMouse) {
    show();
    // The label sits inside the picture's widget at (20, 20), size 40 x 20, which in host
    // coordinates is 30 to 70 across and 30 to 50 down.
    auto* lbl = new Label(pic->widget(), "lblDay", "15");
    lbl->widget()->setGeometry(20, 20, 40, 20);
    lbl->setVisible(true);
    int picDowns = 0;
    int lblDowns = 0;
    pic->MouseDown = [&](int, int, double, double) { ++picDowns; };
    lbl->MouseDown = [&](int, int, double, double) { ++lblDowns; };
    // Host point (40, 40) is picture point (30, 30), inside the label; (110, 110) is picture point
    // (100, 100), clear of it.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(10 + 30, 10 + 30));
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(10 + 100, 10 + 100));
    // One press each shows that a press on the label is not also reported by the picture.
    EXPECT_EQ(lblDowns, 1);
    EXPECT_EQ(picDowns, 1);
}
