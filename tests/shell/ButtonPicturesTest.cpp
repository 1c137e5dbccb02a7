// The pictures of the main window's buttons and indicators: at one device pixel to the pixel they are the
// pictures they have always been; above one they are drawn at the finer resolution, not enlarged.

#include "base/ButtonPictures.h"
#include "platform/forms/Image.h"
#include "shell/FrmMain.h"

#include "support/PicturePixels.h"
#include "support/ProgramFixture.h"
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using ButtonPictures::State;

namespace {

// One picture under test: a label for SCOPED_TRACE, a drawing function that takes the device pixel
// ratio, the rectangle left out of the two-by-two check at ratio two, and the checksum expected at
// ratio one.
struct Picture {
    const char* what;
    std::function<QPixmap(double ratio)> draw;
    QRect finer;          // where its text and curves are, drawn finer than its pixels above a ratio of one
    const char* checksum; // at one pixel to the pixel, taken before the pictures knew of ratios
};

// Where a view button prints its number of months.
const QRect ViewDigits(3, 7, 14, 10);
// A QRect built from two corner points includes both, so Arrow covers x and y from 4 through 16, a
// 13 by 13 square.
const QRect Arrow(QPoint(4, 4), QPoint(16, 16));
const QRect Bell(QPoint(3, 3), QPoint(15, 17));
// Only the ticked box uses Tick; the empty box gets QRect(), so every one of its pixels must be a
// plain enlargement.
const QRect Tick(QPoint(2, 2), QPoint(14, 13));

// Built once, on the first call, as a function-local static, so both tests below walk the same
// list in the same order; each lambda passes the ratio to one ButtonPictures drawing function with
// a fixed index and state.
const std::vector<Picture>& pictures() {
    using namespace ButtonPictures;
    static const std::vector<Picture> all = {
        {"view 1 normal", [](double r) { return viewButton(0, State::Normal, r); }, ViewDigits, "c69300efe8ce7153"},
        {"view 1 raised", [](double r) { return viewButton(0, State::Raised, r); }, ViewDigits, "81204085059dcef7"},
        {"view 1 pressed", [](double r) { return viewButton(0, State::Pressed, r); }, ViewDigits, "a788e409c4cae013"},
        {"view 6 normal", [](double r) { return viewButton(1, State::Normal, r); }, ViewDigits, "f0ac01e1b4383ed8"},
        {"view 6 raised", [](double r) { return viewButton(1, State::Raised, r); }, ViewDigits, "15c34931101be244"},
        {"view 6 pressed", [](double r) { return viewButton(1, State::Pressed, r); }, ViewDigits, "8f077cd7e3f1eb02"},
        {"view 12 normal", [](double r) { return viewButton(2, State::Normal, r); }, ViewDigits, "7288fd95a06b943d"},
        {"view 12 raised", [](double r) { return viewButton(2, State::Raised, r); }, ViewDigits, "c816dae5df39ccc8"},
        {"view 12 pressed", [](double r) { return viewButton(2, State::Pressed, r); }, ViewDigits, "19488c15cf3adcfd"},
        {"advance normal", [](double r) { return actionButton(0, State::Normal, false, r); }, Arrow,
         "04e95539145299f2"},
        {"advance raised", [](double r) { return actionButton(0, State::Raised, false, r); }, Arrow,
         "16a3f6bf0d26406b"},
        {"notes normal", [](double r) { return actionButton(1, State::Normal, false, r); }, QRect(),
         "7e1d26e0994be07d"},
        {"notes raised", [](double r) { return actionButton(1, State::Raised, false, r); }, QRect(),
         "028a6d36659f26c0"},
        {"notes with a note", [](double r) { return actionButton(1, State::Normal, true, r); }, QRect(),
         "2d69cac9d48ea7a7"},
        {"no alerts", [](double r) { return alertIndicator(false, r); }, Bell, "0e838bc6c80b8e4a"},
        {"alerts pending", [](double r) { return alertIndicator(true, r); }, Bell, "cb723b384c071543"},
        {"no birthdays", [](double r) { return birthdayIndicator(false, r); }, QRect(), "bf77da4ec7aca71f"},
        {"birthdays pending", [](double r) { return birthdayIndicator(true, r); }, QRect(), "d2a2dbb36624bad6"},
        {"box", [](double r) { return checkBox(false, r); }, QRect(), "57e3e4b832ceccdc"},
        {"ticked box", [](double r) { return checkBox(true, r); }, Tick, "93b94d50c9b0951c"},
        {"help", [](double r) { return helpButton(r); }, QRect(1, 1, 16, 16), "6cf9a2b48775ade6"},
    };
    return all;
}

} // namespace

// SCOPED_TRACE names the picture in any failure, and since only EXPECT is used, every picture is
// checked even after one fails.
TEST(ButtonPicturesTest, AtRatioOneEachPictureIsThePictureItAlwaysWas) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.what);
        const QPixmap pm = p.draw(1.0);
        EXPECT_EQ(pm.devicePixelRatio(), 1.0);
        EXPECT_EQ(pictureChecksum(pm.toImage()), p.checksum);
    }
}

TEST(ButtonPicturesTest, AtRatioTwoTheirDigitsAndCurvesAreDrawnFinerAndTheRestIsEnlarged) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.what);
        // Both images are converted to ARGB32 so that pixel() gives comparable values whatever
        // format each pixmap held.
        const QImage one = p.draw(1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage two = p.draw(2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(two.devicePixelRatio(), 2.0);
        // The pixel loop reads two at twice each coordinate, so a size mismatch would read outside
        // it; ASSERT ends the test there.
        ASSERT_EQ(two.size(), one.size() * 2);
        int enlarged = 0, elsewhere = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                // An empty QRect contains no point, so pictures whose finer is QRect() are
                // compared at every pixel.
                if (p.finer.contains(x, y)) continue;
                ++elsewhere;
                bool same = true;
                // d from 0 to 3 gives the offsets (d % 2, d / 2): d = 3 is (1, 1), the lower right
                // of the four device pixels.
                for (int d = 0; d < 4; ++d)
                    same = same && two.pixel(2 * x + d % 2, 2 * y + d / 2) == one.pixel(x, y);
                enlarged += same ? 1 : 0;
            }
        }
        EXPECT_EQ(enlarged, elsewhere) << "faces, frames, pages and straight lines are the same at both ratios";
        if (!p.finer.isEmpty()) {
            // The threshold is more than five, counted only inside finer.
            EXPECT_GT(splitPixels(two, p.finer), 5) << "their edges are not blocks of 2 x 2";
        }
    }
}

// Adds nothing to ProgramFixture; it only gives these tests their own suite name.
class ButtonsOnTheScreenTest : public ProgramFixture {};

// The buttons are checked against whatever ratio the window's screen reports, so one test serves a
// screen at one and a screen above one.
TEST_F(ButtonsOnTheScreenTest, TheMainWindowsButtonsAreDrawnForItsScreen) {
    FrmMain& f = showMainWindow();
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        platform::Image& button;
        bool digits;
    } buttons[] = {{"one month", f.imgCal[0], true}, {"a year", f.imgCal[2], true}, {"advance", f.imgOpt[0], false}};
    // The ratio comes from the first calendar button's widget and is expected of all three
    // pictures.
    const double ratio = f.imgCal[0].widget()->devicePixelRatioF();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        const QPixmap& picture = b.button.Picture();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // The screen shows the picture device pixel for device pixel, not smoothed to a size of its own.
        const QImage shown = b.button.widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Exact equality of the grabbed widget and the picture: any smoothing or rescaling on
        // screen would change pixels.
        EXPECT_TRUE(shown == picture.toImage().convertToFormat(QImage::Format_ARGB32));
        if (ratio > 1 && b.digits) {
            EXPECT_GT(splitPixels(picture.toImage()), 5) << "the digits' edges are finer";
        }
    }
    // The skip comes after the loop, so at ratio one the equality checks have still run before the
    // test is marked skipped.
    if (ratio == 1) GTEST_SKIP() << "a screen of one device pixel to the pixel; the run at two shows the rest";
}
