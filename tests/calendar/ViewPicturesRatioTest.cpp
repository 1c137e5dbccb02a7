// The views' month pictures drawn at the screen's device pixel ratio: at one they are the pictures they have
// always been, pixel for pixel.

#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthDataFixture.h"
#include "calendar/Painters.h"
#include "platform/forms/ImageSurface.h"

#include "support/PicturePixels.h"
#include <QCoreApplication>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::PictureBox;

namespace {

// March 2010 with a day of each kind laid over it, today's box red.
class ViewPicturesRatioTest : public MonthDataFixture {
protected:
    void SetUp() override {
        MonthDataFixture::SetUp();
        frmMain().Show();
        QCoreApplication::processEvents();
        MarkerColors[TodaySlot] = platform::colors::Red;
        addHoliday(3, 17, QStringLiteral("Saint's Day"));
        addBirthday(3, 22, QStringLiteral("Ada"));
        addMark(3, 10, categoryColor(2), QStringLiteral("Dentist"));
        addNote(3, 3, QStringLiteral("Call the plumber"));
        SelectedDate = platform::dateSerial(2010, 3, 1);
    }

    static std::vector<std::string> checksums(platform::ControlArray<PictureBox>& pictures, int count) {
        std::vector<std::string> sums;
        for (int i = 0; i < count; ++i)
            sums.push_back(pictureChecksum(pictures[i].imageSurface().image()));
        return sums;
    }
};

// The picture's window as the screen gets it, with nothing laid over the picture (the year view's Prev and
// Next buttons stand over December's last days).
QImage shownWithNothingOver(const PictureBox& pic) {
    QWidget* parent = pic.widget()->parentWidget();
    std::vector<QWidget*> over;
    bool above = false; // a parent's children are kept in their order from the bottom up
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == pic.widget())
            above = true;
        else if (w && above && w->isVisible() && w->geometry().intersects(pic.widget()->geometry()))
            over.push_back(w);
    }
    for (QWidget* w : over)
        w->hide();
    const QImage shown = pic.widget()->window()->grab().toImage();
    for (QWidget* w : over)
        w->show();
    return shown;
}

} // namespace

TEST_F(ViewPicturesRatioTest, AtRatioOneEveryViewDrawsThePicturesItAlwaysDrew) {
    // Taken before pictures knew of ratios.
    Show1MonthCalendar();
    EXPECT_EQ(pictureChecksum(frmMonth().picMonth->imageSurface().image()), "d287cfeeb078f553");
    Show6MonthCalendar();
    EXPECT_EQ(checksums(frm6Months().picMonth, 6),
              std::vector<std::string>({"6bb6c6ece1ce0571", "c3d92db748397a03", "1f464a64bc6665b4", "a4c872a0d8e7a8d1",
                                        "495481d994841637", "6074b7d3009f22f7"}));
    Show1YearCalendar();
    EXPECT_EQ(
        checksums(frmYear().picMonth, 12),
        std::vector<std::string>({"beab0ecf561eaaa1", "cb46744316f54ce7", "82517c88a7ebfb96", "63e427258719ffff",
                                  "15cad8c40d405c87", "b39571ec3061aca1", "9b5603ad005c4073", "28dbee39c96be167",
                                  "9663191521bda96a", "beab0ecf561eaaa1", "b25932cfcbb5e014", "089ed63bbc736cea"}));
}

TEST_F(ViewPicturesRatioTest, OnItsScreenEveryViewDrawsItsDaysAtTheScreensRatio) {
    struct View {
        const char* what;
        void (*show)();
        PictureBox& (*march)();
    };
    const View views[] = {
        {"one month", &Show1MonthCalendar, []() -> PictureBox& { return *frmMonth().picMonth; }},
        {"six months", &Show6MonthCalendar, []() -> PictureBox& { return frm6Months().picMonth[0]; }},
        {"a year", &Show1YearCalendar, []() -> PictureBox& { return frmYear().picMonth[2]; }},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        v.show();
        QCoreApplication::processEvents();
        PictureBox& march = v.march();
        const double ratio = march.widget()->devicePixelRatioF();
        const QImage& image = march.imageSurface().image();
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.size(), QSize(march.imageSurface().widthPx(), march.imageSurface().heightPx()) * ratio);
        if (ratio == 1) continue;
        // The weekday headings, and the day numbers of the weeks under them, have edges finer than a pixel.
        const QRect headings(march.toPixel(0, 0), march.toPixel(7, 0.7));
        const QRect weeks(march.toPixel(0, 0.8), march.toPixel(7, 6.7));
        EXPECT_GT(splitPixels(image, headings), 20);
        EXPECT_GT(splitPixels(image, weeks), 50);
    }
    if (frmYear().picMonth[2].widget()->devicePixelRatioF() == 1)
        GTEST_SKIP() << "a screen of one device pixel to the pixel; the run at two shows the rest";
}

TEST_F(ViewPicturesRatioTest, OnItsScreenEveryGridLineOfEveryViewHasOneWidth) {
    struct View {
        const char* what;
        void (*show)();
        int pictures;
        PictureBox& (*picture)(int);
        int linesAcross; // the month view has a line under its title too
        platform::Form& (*form)();
    };
    const View views[] = {
        {"one month", &Show1MonthCalendar, 1, [](int) -> PictureBox& { return *frmMonth().picMonth; }, 7,
         []() -> platform::Form& { return frmMonth(); }},
        {"six months", &Show6MonthCalendar, 6, [](int i) -> PictureBox& { return frm6Months().picMonth[i]; }, 6,
         []() -> platform::Form& { return frm6Months(); }},
        {"a year", &Show1YearCalendar, 12, [](int i) -> PictureBox& { return frmYear().picMonth[i]; }, 6,
         []() -> platform::Form& { return frmYear(); }},
    };
    for (const View& v : views) {
        v.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < v.pictures; ++i) {
            SCOPED_TRACE(std::string(v.what) + ", picture " + std::to_string(i));
            PictureBox& pic = v.picture(i);
            const double ratio = pic.widget()->devicePixelRatioF();
            const int width = int(std::lround(ratio));
            const std::vector<int> down(6, width), across(size_t(v.linesAcross), width);
            const QImage& image = pic.imageSurface().image();
            EXPECT_EQ(lineWidths(image, image.rect(), Qt::Vertical, platform::colors::Black), down) << "in the picture";
            EXPECT_EQ(lineWidths(image, image.rect(), Qt::Horizontal, platform::colors::Black), across)
                << "in the picture";
            // Its window as the screen gets it, where the picture's corner may fall inside a device pixel.
            QWidget* window = pic.widget()->window();
            const QImage shown = shownWithNothingOver(pic);
            const QRect onScreen =
                QRectF(QPointF(pic.widget()->mapTo(window, QPoint(0, 0))) * ratio, QSizeF(pic.widget()->size()) * ratio)
                    .toAlignedRect()
                    .adjusted(2, 2, -2, -2);
            EXPECT_EQ(lineWidths(shown, onScreen, Qt::Vertical, platform::colors::Black), down) << "on the screen";
            EXPECT_EQ(lineWidths(shown, onScreen, Qt::Horizontal, platform::colors::Black), across) << "on the screen";
        }
        // Out of the way of the next view's pictures.
        Unload(v.form());
    }
}
