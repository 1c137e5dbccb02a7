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

struct Picture {
    const char* what;
    std::function<QPixmap()> draw;
    const char* checksum; // at one pixel to the pixel, taken before the pictures knew of ratios
};

const std::vector<Picture>& pictures() {
    using namespace ButtonPictures;
    static const std::vector<Picture> all = {
        {"view 1 normal", [] { return viewButton(0, State::Normal); }, "c69300efe8ce7153"},
        {"view 1 raised", [] { return viewButton(0, State::Raised); }, "81204085059dcef7"},
        {"view 1 pressed", [] { return viewButton(0, State::Pressed); }, "a788e409c4cae013"},
        {"view 6 normal", [] { return viewButton(1, State::Normal); }, "f0ac01e1b4383ed8"},
        {"view 6 raised", [] { return viewButton(1, State::Raised); }, "15c34931101be244"},
        {"view 6 pressed", [] { return viewButton(1, State::Pressed); }, "8f077cd7e3f1eb02"},
        {"view 12 normal", [] { return viewButton(2, State::Normal); }, "7288fd95a06b943d"},
        {"view 12 raised", [] { return viewButton(2, State::Raised); }, "c816dae5df39ccc8"},
        {"view 12 pressed", [] { return viewButton(2, State::Pressed); }, "19488c15cf3adcfd"},
        {"advance normal", [] { return actionButton(0, State::Normal); }, "04e95539145299f2"},
        {"advance raised", [] { return actionButton(0, State::Raised); }, "16a3f6bf0d26406b"},
        {"notes normal", [] { return actionButton(1, State::Normal); }, "7e1d26e0994be07d"},
        {"notes raised", [] { return actionButton(1, State::Raised); }, "028a6d36659f26c0"},
        {"notes with a note", [] { return actionButton(1, State::Normal, true); }, "2d69cac9d48ea7a7"},
        {"no alerts", [] { return alertIndicator(false); }, "0e838bc6c80b8e4a"},
        {"alerts pending", [] { return alertIndicator(true); }, "cb723b384c071543"},
        {"no birthdays", [] { return birthdayIndicator(false); }, "bf77da4ec7aca71f"},
        {"birthdays pending", [] { return birthdayIndicator(true); }, "d2a2dbb36624bad6"},
        {"box", [] { return checkBox(false); }, "57e3e4b832ceccdc"},
        {"ticked box", [] { return checkBox(true); }, "93b94d50c9b0951c"},
        {"help", [] { return helpButton(); }, "6cf9a2b48775ade6"},
    };
    return all;
}

} // namespace

TEST(ButtonPicturesTest, AtRatioOneEachPictureIsThePictureItAlwaysWas) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.what);
        const QPixmap pm = p.draw();
        EXPECT_EQ(pm.devicePixelRatio(), 1.0);
        EXPECT_EQ(pictureChecksum(pm.toImage()), p.checksum);
    }
}

class ButtonsOnTheScreenTest : public ProgramFixture {};

TEST_F(ButtonsOnTheScreenTest, TheMainWindowsButtonsAreDrawnForItsScreen) {
    FrmMain& f = showMainWindow();
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        platform::Image& button;
        bool digits;
    } buttons[] = {{"one month", f.imgCal[0], true}, {"a year", f.imgCal[2], true}, {"advance", f.imgOpt[0], false}};
    const double ratio = f.imgCal[0].widget()->devicePixelRatioF();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        const QPixmap& picture = b.button.Picture();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // The screen shows the picture device pixel for device pixel, not smoothed to a size of its own.
        const QImage shown = b.button.widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(shown == picture.toImage().convertToFormat(QImage::Format_ARGB32));
        if (ratio > 1 && b.digits) EXPECT_GT(splitPixels(picture.toImage()), 5) << "the digits' edges are finer";
    }
    if (ratio == 1) GTEST_SKIP() << "a screen of one device pixel to the pixel; the run at two shows the rest";
}
