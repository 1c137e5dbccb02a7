/*
 * Tests the notes editor's File > Print. Each test opens the note for 17 March 2010 with text set
 * in the box, clicks the print menu item, and then checks what the printer recorded. The recorded
 * calls give each line's text, x and y, font and page, and the tests compare them with the lines
 * the box itself shows after wrapping. A test can also take away the printer, or swap in a PDF
 * backend to get a real file.
 */
#include "notes/NotesFixture.h"
#include "support/PdfPrinterBackend.h"

#include "platform/forms/Printer.h"
#include "platform/forms/QtPrinterDevice.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/RecordingSurface.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

using platform::dateSerial;
using platform::MsgResult;
using platform::RecordingPrinter;
using Call = platform::RecordingSurface::Call;

class NotesPrintTest : public NotesFixture {
protected:
    void SetUp() override {
        NotesFixture::SetUp();
        // Printing goes ahead only while a printer is available; the no-printer test sets this
        // back to false.
        PrinterAvailable = true;
    }
    // The cast throws std::bad_cast unless the current printer is the recording one, so the PDF
    // test never calls this.
    RecordingPrinter& printer() { return dynamic_cast<RecordingPrinter&>(platform::Printer()); }
    // Opens the day with the text in the box, the editor on screen at its design size.
    void openWith(const QString& text) {
        openDay(dateSerial(2010, 3, 17));
        frmNotes().Show();
        frmNotes().txtNotes->setText(text);
        // Lets the shown box lay out, so the lines it reports are wrapped at its width on screen.
        QApplication::processEvents();
    }
};

TEST_F(NotesPrintTest, PrintsTheHeadingThenEachLineAsTheBoxWrapsIt) {
    // Sixty words joined by single spaces make 299 characters, enough to wrap over several lines.
    const QString paragraph = QString("word ").repeated(60).trimmed();
    openWith("First line\r\n\r\n" + paragraph);
    const QStringList shown = frmNotes().txtNotes->DisplayedLines();
    ASSERT_GT(shown.size(), 4) << "the long paragraph wraps";
    frmNotes().mnuFilePrint_Click();

    const std::vector<Call> prints = printer().calls("print");
    ASSERT_EQ(prints.size(), size_t(shown.size()) + 1);
    EXPECT_EQ(prints[0].text, "Notes for Mar 17, 2010");
    EXPECT_DOUBLE_EQ(prints[0].x, 540);
    EXPECT_DOUBLE_EQ(prints[0].y, 720);
    EXPECT_EQ(prints[0].fontName, "Arial");
    EXPECT_DOUBLE_EQ(prints[0].fontSize, 9.75);
    const double h = printer().textHeight("X");
    // The heading takes one line and two empty lines follow, so the first note line sits three
    // heights lower.
    EXPECT_NEAR(prints[1].y, 720 + 3 * h, 1) << "two empty lines after the heading";
    QStringList printed;
    for (size_t i = 1; i < prints.size(); ++i) {
        printed << prints[i].text;
        EXPECT_DOUBLE_EQ(prints[i].x, 540);
        // Each line one and a half text heights below the last, on a whole twip.
        if (i > 1) {
            // For example, a line at y 750 with a text height of 195 gives round(750 + 292.5) =
            // 1043 for the next line.
            EXPECT_DOUBLE_EQ(prints[i].y, std::round(prints[i - 1].y + 1.5 * printer().textHeight(prints[i - 1].text)));
        }
    }
    EXPECT_EQ(printed, shown);
    EXPECT_EQ(printed[1], "") << "an empty line of the note is an empty line";
    // Spaces are taken out on both sides because a wrap may drop the space where it breaks.
    EXPECT_EQ(printed.mid(2).join("").remove(QChar(0x20)), QString(paragraph).remove(QChar(0x20)));
    EXPECT_EQ(printer().jobsEnded(), 1);
}

TEST_F(NotesPrintTest, ANoteLongerThanAPageGoesOnAtTheTopOfTheNext) {
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QString("Line %1").arg(i);
    openWith(lines.join("\r\n"));
    frmNotes().mnuFilePrint_Click();

    const std::vector<Call> prints = printer().calls("print");
    ASSERT_EQ(prints.size(), 121u);
    ASSERT_GE(printer().calls("newPage").size(), 1u);
    for (size_t i = 1; i < prints.size(); ++i) {
        // Only a line that starts a new page is checked: it returns to the top with no heading, so
        // print i is still "Line i".
        if (prints[i].page == prints[i - 1].page) continue;
        EXPECT_DOUBLE_EQ(prints[i].y, 720) << "page " << prints[i].page;
        EXPECT_DOUBLE_EQ(prints[i].x, 540);
        EXPECT_EQ(prints[i].text, QString("Line %1").arg(i)) << "no heading on the next page, no line lost";
    }
    for (const Call& c : prints)
        EXPECT_LE(c.y2, printer().scaleHeight()) << qPrintable(c.text);
}

TEST_F(NotesPrintTest, WithoutAPrinterNothingIsPrinted) {
    PrinterAvailable = false;
    openWith("Note");
    // Queues the answer for the "Could not find Printer." box.
    dialogs().answer(MsgResult::OK);
    frmNotes().mnuFilePrint_Click();
    EXPECT_EQ(boxes(), QStringList({"Could not find Printer."}));
    EXPECT_TRUE(printer().calls("print").empty());
}

TEST_F(NotesPrintTest, ANotePrintsIntoARealPdfFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("note.pdf");
    platform::setPrinterBackend(std::make_shared<PdfPrinterBackend>(pdf));
    // Makes the next printer use the PDF backend.
    platform::resetPrinter();
    openWith("Dentist\r\n9:30");
    frmNotes().mnuFilePrint_Click();
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(boxes().join("\n"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}
