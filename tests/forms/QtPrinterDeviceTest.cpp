#include "platform/forms/QtPrinterDevice.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/QtPrinterBackend.h"

#include "DrawingTestSupport.h"
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class QtPrinterDeviceTest : public ::testing::Test {
protected:
    QByteArray readPdf() const {
        QFile f(pdfPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Page objects of a PDF, not counting the page tree ("/Type /Pages").
    static int pageCount(const QByteArray& pdf) {
        int n = 0;
        for (qsizetype i = pdf.indexOf("/Type /Page"); i >= 0; i = pdf.indexOf("/Type /Page", i + 1))
            if (pdf.mid(i + 11, 1) != "s") ++n;
        return n;
    }

    QTemporaryDir dir;
    QString pdfPath = dir.filePath("printout.pdf");
};

TEST_F(QtPrinterDeviceTest, PrintsAJobOfTwoPagesIntoAPdfFile) {
    QtPrinterDevice p(QString{});
    p.setOutputFileName(pdfPath);
    EXPECT_GT(p.fontCount(), 0);
    EXPECT_EQ(p.page(), 0);
    p.setFontName("Arial");
    p.setFontSize(16);
    p.setFontBold(true);
    p.setForeColor(colors::Red);
    p.print("March 2010");
    p.scale(0, 0, 7, 6.75);
    for (int col = 0; col <= 7; ++col)
        p.line(col, 1, col, 6.75, colors::Black);
    p.box(1, 1, 2, 2, colors::Yellow, true);
    p.newPage();
    p.resetScale();
    p.print("April 2010");
    EXPECT_EQ(p.page(), 2);
    EXPECT_FALSE(QFile::exists(pdfPath)); // nothing goes out before the end of the document
    p.endDoc();
    EXPECT_EQ(p.page(), 0);

    const QByteArray pdf = readPdf();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST_F(QtPrinterDeviceTest, KilledJobPrintsNothing) {
    QtPrinterDevice p(QString{});
    p.setOutputFileName(pdfPath);
    p.print("draft");
    p.newPage();
    p.killDoc();
    EXPECT_EQ(p.page(), 0);
    p.endDoc();
    EXPECT_FALSE(QFile::exists(pdfPath));

    // The device takes the next job as a fresh one.
    p.print("final");
    p.endDoc();
    EXPECT_EQ(pageCount(readPdf()), 1);
}

TEST_F(QtPrinterDeviceTest, PageIsInTwipsAndFontsAreTruePointSizes) {
    QtPrinterDevice p(QString{});
    p.setOutputFileName(pdfPath);
    // Whatever the paper, its printable width in twips is that of a real sheet: 6 to 9 inches.
    EXPECT_GT(p.scaleWidth(), 6 * 1440);
    EXPECT_LT(p.scaleWidth(), 9 * 1440);
    p.setFontName("Arial");
    p.setFontSize(72); // one inch
    const double lineHeight = p.textHeight("W");
    EXPECT_NEAR(lineHeight, 1440 * 1.15, 60); // a line of Liberation Sans is about 1.15 em
    const double width = p.textWidth("Wednesday");

    // A user scale measures the same text in its own units.
    const double pageWidth = p.scaleWidth();
    p.scale(0, 0, 7, 6.75);
    EXPECT_NEAR(p.textWidth("Wednesday"), width * 7 / pageWidth, 1e-9);
    EXPECT_EQ(p.point(1, 1), -1);
}

TEST_F(QtPrinterDeviceTest, WithoutAnyPrinterTheDeviceThrowsPrinterError) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
    auto p = QtPrinterBackend().open(QString{});
    EXPECT_EQ(p->deviceName(), "");
    for (auto act : {+[](PrinterDevice& d) { d.fontCount(); }, +[](PrinterDevice& d) { d.print("x"); }}) {
        try {
            act(*p);
            ADD_FAILURE() << "no Printer error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PrinterError);
        }
    }
}

} // namespace
