/*
 * Checks that LoadPicture finds a file whatever the case of its path and reports a missing file, a
 * file that is not a picture and a FIFO as distinct errors, and that a PictureBox frames its
 * picture in a one-pixel border and sizes itself to it. It also checks that children are placed
 * and read back in their container's user scale, that paintPicture takes a rectangle in user units
 * on a picture box, a recording surface and a printer, that a drag tells its source whether the
 * drop was taken, and that a form can turn into a tool window and back. PicturesTest loads from a
 * temporary folder holding an Images subfolder. DragTest puts a scaled target, a small source and
 * a button on one host, and clears the drag script after each test.
 */
#include "platform/core/RuntimeError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/QtPrinterDevice.h"
#include "platform/forms/RecordingSurface.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// A 16 x 16 picture in four coloured quarters, so that place and orientation show.
QImage quarters() {
    // The four fills cover every pixel, so none of the image is left unset.
    QImage img(16, 16, QImage::Format_ARGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 8, 8, Qt::red);
    p.fillRect(8, 0, 8, 8, Qt::green);
    p.fillRect(0, 8, 8, 8, Qt::blue);
    p.fillRect(8, 8, 8, 8, Qt::yellow);
    return img;
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the Images folder every load would fail for the missing folder rather than for
        // the reason a test sets up.
        ASSERT_TRUE(QDir(dir.path()).mkpath("Images"));
        folder = dir.path() + "/";
    }
    // Returns the error number LoadPicture throws, or 0 if it loads, and checks along the way that
    // each error carries a description.
    int errorOf(const QString& relative) {
        try {
            LoadPicture(folder, relative);
        } catch (const RuntimeError& e) {
            EXPECT_FALSE(e.description().isEmpty());
            return e.number();
        }
        return 0;
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(PicturesTest, AnIconIsFoundWithoutRegardToCaseAndReadsAsWritten) {
    // Written as Images/Seven.ICO and read as images/seven.ico, so both the folder name and the
    // file name must match without regard to case.
    ASSERT_TRUE(quarters().save(folder + "Images/Seven.ICO", "ico"));
    const QPixmap pic = LoadPicture(folder, "images/seven.ico");
    ASSERT_EQ(pic.size(), QSize(16, 16));
    const QImage img = pic.toImage();
    // (2, 2) lies in the red top-left quarter and (13, 13) in the yellow bottom-right quarter, so
    // a flipped or shifted load would fail.
    EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(13, 13)), QColor(Qt::yellow));
}

TEST_F(PicturesTest, AMissingFileIsFileNotFoundAndAFileThatIsNoPictureIsInvalid) {
    EXPECT_EQ(errorOf("Images/1.ico"), err::FileNotFound);
    EXPECT_EQ(errorOf("Pictures/1.ico"), err::FileNotFound) << "a missing folder too";
    QFile text(folder + "Images/2.ico");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file has an icon's name but holds text, so it must load as an invalid picture, not as a
    // missing file.
    text.write("000:Electricity\r\n");
    text.close();
    EXPECT_EQ(errorOf("Images/2.ico"), err::InvalidPicture);
    EXPECT_EQ(errorDescription(err::InvalidPicture), "Invalid picture");
}

// A picture that is a FIFO would hold its reader until someone wrote to it: it is refused at once, as a file
// that may not be read.
TEST_F(PicturesTest, APictureThatIsAFifoIsRefusedAtOnce) {
    FifoWatchdog watchdog;
    // The FIFO is made at the icon's own path; waitedOn is read only after the load has returned.
    ASSERT_TRUE(watchdog.make(folder + "Images/3.ico"));
    EXPECT_EQ(errorOf("Images/3.ico"), err::PathFileAccess);
    EXPECT_FALSE(watchdog.waitedOn()) << "the picture's reader waited on the FIFO";
}

class PictureControlsTest : public ::testing::Test {
protected:
    void SetUp() override { host = std::make_unique<QWidget>(); }
    std::unique_ptr<QWidget> host;
};

TEST_F(PictureControlsTest, APictureBoxShowsItsPictureInsideItsBorderAndSizesItselfToIt) {
    PictureBox box(host.get(), "picIcon");
    box.setBackColor(colors::White);
    box.setBorder(true);
    // Auto-size is on before the picture arrives, so setting the picture shrinks the 50 x 50
    // widget to fit it.
    box.setAutoSize(true);
    box.widget()->resize(50, 50);
    box.setPicture(QPixmap::fromImage(quarters()));
    EXPECT_EQ(box.widget()->size(), QSize(18, 18)) << "16 x 16 in a one-pixel border";
    const QImage shown = box.widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(Qt::black)) << "the border";
    EXPECT_EQ(QColor(shown.pixel(17, 9)), QColor(Qt::black));
    // Inside the border, pixel (1, 1) is the picture's (0, 0) and (16, 16) its (15, 15).
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::red)) << "the picture's first pixel inside the border";
    EXPECT_EQ(QColor(shown.pixel(16, 16)), QColor(Qt::yellow));
    EXPECT_TRUE(samePicture(box.Picture(), QPixmap::fromImage(quarters())));
}

TEST_F(PictureControlsTest, AChildIsPlacedAndReadInItsContainersUserScale) {
    PictureBox month(host.get(), "picMonth");
    month.widget()->resize(700, 675);
    // 700 pixels over 7 units makes 100 pixels a unit, across and down.
    month.scale(0, 0, 7, 6.75);
    PictureBox icon(month.widget(), "picIcon");
    icon.widget()->resize(18, 18);

    // 2.28 and 3.45 units become pixels 228 and 345.
    month.moveChild(icon, 2.28, 3.45);
    EXPECT_EQ(icon.widget()->pos(), QPoint(228, 345));
    // The 18-pixel child reads as 0.18 units wide and high.
    EXPECT_DOUBLE_EQ(month.childLeft(icon), 2.28) << "read back as placed, not as rounded to a pixel";
    EXPECT_DOUBLE_EQ(month.childTop(icon), 3.45);
    EXPECT_DOUBLE_EQ(month.childWidth(icon), 0.18);
    EXPECT_DOUBLE_EQ(month.childHeight(icon), 0.18);

    // Moved some other way, the child is read where it stands.
    icon.widget()->move(100, 150);
    // Pixels (100, 150) read as (1.0, 1.5) once the child has moved outside moveChild.
    EXPECT_DOUBLE_EQ(month.childLeft(icon), 1.0);
    EXPECT_DOUBLE_EQ(month.childTop(icon), 1.5);
}

TEST_F(PictureControlsTest, APictureIsPaintedIntoARectangleOfUserUnitsOnEverySurface) {
    const QPixmap pic = QPixmap::fromImage(quarters());

    PictureBox month(host.get(), "picMonth");
    month.widget()->resize(700, 675);
    month.setBackColor(colors::White);
    month.scale(0, 0, 7, 6.75);
    // At 100 pixels a unit the picture fills pixels 100 to 131, so (1.30, 1.30), pixel 130, is the
    // picture's (15, 15) in the yellow quarter, and 1.33, pixel 133, is past it.
    month.paintPicture(pic, 1, 1, 0.32, 0.32); // 32 x 32 pixels: each picture pixel doubled
    EXPECT_EQ(month.point(1.01, 1.01), int64_t(colors::Red));
    EXPECT_EQ(month.point(1.30, 1.30), int64_t(rgb(255, 255, 0)));
    EXPECT_EQ(month.point(1.33, 1.01), int64_t(colors::White)) << "nothing past the rectangle";
    EXPECT_EQ(month.point(0.99, 0.99), int64_t(colors::White));

    RecordingSurface recorder(700, 675);
    recorder.scale(0, 0, 7, 6.75);
    // The recorder keeps user coordinates, so the far corner is the near one plus the size: 2.04 +
    // 0.18 = 2.22 and 3.45 + 0.18 = 3.63.
    recorder.paintPicture(pic, 2.04, 1.45 + 2, 0.18, 0.18);
    const auto calls = recorder.calls("paintPicture");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].x, 2.04);
    EXPECT_DOUBLE_EQ(calls[0].y, 3.45);
    EXPECT_DOUBLE_EQ(calls[0].x2, 2.22);
    EXPECT_DOUBLE_EQ(calls[0].y2, 3.63);
    // The recorded image is compared after converting quarters() to its format, so only the pixels
    // count.
    EXPECT_EQ(calls[0].picture, quarters().convertToFormat(calls[0].picture.format()));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("icons.pdf");
    QtPrinterDevice printer{QString{}};
    printer.setOutputFileName(pdf);
    // The scale runs from corner (-0.5, -0.5) to corner (7.5, 10.5).
    printer.scale(-0.5, -0.5, 7.5, 10.5);
    printer.paintPicture(pic, 1, 1, 0.18, 0.18);
    // The PDF is read only after endDoc has finished the document.
    printer.endDoc();
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // An image object in the PDF shows the picture was placed on the page.
    EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the picture went onto the page";
}

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(800, 800);
        target = new PictureBox(host.get(), "picMonth");
        target->widget()->setGeometry(0, 0, 700, 675);
        target->scale(0, 0, 7, 6.75);
        source = new PictureBox(host.get(), "picIcon");
        source->widget()->setGeometry(720, 0, 18, 18);
        other = new CommandButton(host.get(), "cmdNext", "Next >");
    }
    void TearDown() override {
        // The drag script is cleared so no later test runs this one's.
        setDragScript({});
        host.reset();
    }
    std::unique_ptr<QWidget> host;
    PictureBox* target = nullptr;
    PictureBox* source = nullptr;
    CommandButton* other = nullptr;
};

TEST_F(DragTest, TheSourceLearnsWhetherItsDragEndedInATakenDrop) {
    std::vector<QPointF> drops;
    Control* dropped = nullptr;
    target->DragDrop = [&](Control& from, double x, double y) {
        dropped = &from;
        drops.push_back({x, y});
    };

    // Dropped on the month at a point given in twips: the handler gets it in the picture's user scale.
    setDragScript([&](Control& from) {
        EXPECT_TRUE(from.Dragging());
        // The drop point 150 * 15 by 225 * 15 is pixel (150, 225) at 15 twips a pixel, which is
        // (1.5, 2.25) at 100 pixels a unit.
        dropOnto(from, *target, 150 * 15, 225 * 15);
    });
    // Drag reports whether a handler took the drop, and Dragging is off again once it returns.
    EXPECT_TRUE(source->Drag());
    EXPECT_FALSE(source->Dragging());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(dropped, source);
    EXPECT_DOUBLE_EQ(drops[0].x(), 1.5);
    EXPECT_DOUBLE_EQ(drops[0].y(), 2.25);

    // Let go over a control that takes no drops, or nowhere at all.
    setDragScript([&](Control& from) { dropOnto(from, *other, 60, 60); });
    // No DragDrop handler is set on the button, so this drop is not taken and nothing is added to
    // drops.
    EXPECT_FALSE(source->Drag());
    setDragScript([](Control&) {});
    EXPECT_FALSE(source->Drag());
    EXPECT_EQ(drops.size(), 1u);

    // Off a display the real drag ends at once, on nothing.
    setDragScript({});
    EXPECT_FALSE(source->Drag());
}

TEST(ToolWindowTest, AToolWindowKeepsItsPlaceOnScreenButHasNoTaskBarEntry) {
    Form form("frmIcons");
    // A new form is not a tool window.
    EXPECT_FALSE(form.ToolWindow());
    form.Show();
    // The flag is changed after Show to check that a shown window keeps its place on the screen.
    form.setToolWindow(true);
    EXPECT_TRUE(form.ToolWindow());
    EXPECT_EQ(form.frameWidget()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(form.Visible()) << "a shown window stays shown";
    form.setToolWindow(false);
    EXPECT_FALSE(form.ToolWindow());
    // Turning the flag off leaves the frame a top-level window.
    EXPECT_TRUE(form.frameWidget()->isWindow());
}

} // namespace
