/*
 * Drives the birthday window's print menus against a recording printer and checks what each job
 * draws. The open helper writes a file of numbered June entries and brings up the main and
 * birthday windows with a printer marked available. It then clears dialogs and recorded calls, so
 * each test sees only its own. The list prints 42 rows a page and asks for confirmation whenever
 * more than one page is needed. One test swaps in a PDF backend to count the pages of a real job.
 */
#include "reminders/FrmBDay.h"

#include "base/ShellState.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "reminders/BirthdayTestSupport.h"
#include "shell/FrmMain.h"
#include "support/PdfPrinterBackend.h"

#include <QFile>
#include <QTemporaryDir>

using platform::MsgResult;
using platform::RecordingPrinter;
using Call = platform::RecordingSurface::Call;

namespace {

class BirthdayPrintingTest : public ProgramFixture {
protected:
    FrmBDay& open(int entries) {
        QStringList lines;
        for (int i = 0; i < entries; ++i)
            lines << QStringLiteral("%1/06:-1:Person %2:1980")
                         .arg(i % 28 + 1, 2, 10, QChar('0'))
                         .arg(i, 2, 10, QChar('0'));
        // With zero entries no file is written, so the birthday window opens on an empty list.
        if (entries > 0) writeFile("Birthdays.dat", birthdayFile(lines));
        frmMain();
        PrinterAvailable = true;
        FrmBDay& f = frmBDay();
        dialogs().clear();
        printer().surface().clearCalls();
        return f;
    }
    // dynamic_cast on a reference throws std::bad_cast if the printer in use is not the recording
    // one.
    static RecordingPrinter& printer() { return dynamic_cast<RecordingPrinter&>(platform::Printer()); }
};

TEST_F(BirthdayPrintingTest, FortyThreeRowsAskAboutTwoPagesAndPrintFortyTwoThenOne) {
    FrmBDay& f = open(43);
    dialogs().answer(MsgResult::OK);
    f.mnuFilePrintList->click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Click OK to begin printing these 2 pages. Click Cancel to exit.");
    EXPECT_EQ(dialogs().asked()[0].title, "Beginning Print Process");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::OKCancel);

    const std::vector<Call> prints = printer().calls("print");
    ASSERT_EQ(prints.size(), 43u);
    EXPECT_EQ(printer().printed(), shownRowsOf(f.lstData[2]));
    for (size_t k = 0; k < prints.size(); ++k) {
        EXPECT_EQ(prints[k].x, 720) << k;
        // Rows step 300 down from 1440 and restart at the top of each page. Row 41 sits at 1440 +
        // 300 × 41 = 13740, and row 42 opens page 2 at 1440.
        EXPECT_EQ(prints[k].y, 1440 + 300 * (k % 42)) << k;
        EXPECT_EQ(prints[k].page, k < 42 ? 1 : 2) << k;
        EXPECT_EQ(prints[k].fontName, "Times New Roman") << k;
        EXPECT_EQ(prints[k].fontSize, 10) << k;
    }
    EXPECT_EQ(prints[41].y, 13740);
    EXPECT_EQ(printer().calls("newPage").size(), 1u);
    EXPECT_EQ(printer().jobsEnded(), 1);
}

TEST_F(BirthdayPrintingTest, FortyTwoRowsAreOnePageWithoutAQuestionAndCancelPrintsNothing) {
    FrmBDay& f = open(42);
    f.mnuFilePrintList->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(printer().calls("print").size(), 42u);
    EXPECT_TRUE(printer().calls("newPage").empty());

    platform::Unload(f);
    // 85 rows need 42 + 42 + 1, so three pages are announced. Cancel then stops the job before any
    // drawing call.
    FrmBDay& g = open(85);
    dialogs().answer(MsgResult::Cancel);
    g.mnuFilePrintList->click();
    EXPECT_EQ(dialogs().asked().at(0).text, "Click OK to begin printing these 3 pages. Click Cancel to exit.");
    EXPECT_TRUE(printer().calls().empty());
}

TEST_F(BirthdayPrintingTest, SelectedRowsPrintInListOrder) {
    FrmBDay& f = open(5);
    // Rows 3 and 1 are clicked in that order but print as 1 then 3.
    f.lstData[2].clickItem(3);
    f.lstData[2].clickItem(1);
    f.mnuFilePrintSelected->click();
    EXPECT_EQ(printer().printed(), (QStringList{shownRowsOf(f.lstData[2])[1], shownRowsOf(f.lstData[2])[3]}));

    // After Clear nothing is selected, so the selected-rows print only shows a message.
    f.cmdClear->click();
    dialogs().setAutoAcknowledge(true);
    printer().surface().clearCalls();
    f.mnuFilePrintSelected->click();
    EXPECT_EQ(dialogs().texts(), QStringList{"Nothing from the list has been selected to print."});
    EXPECT_TRUE(printer().calls().empty());
}

TEST_F(BirthdayPrintingTest, WithoutAPrinterTheListsSaySoAndTheRecordSaysNothing) {
    FrmBDay& f = open(2);
    PrinterAvailable = false;
    dialogs().setAutoAcknowledge(true);
    f.mnuFilePrintList->click();
    f.lstData[2].clickItem(0);
    f.mnuFilePrintSelected->click();
    f.mnuFilePrint->click();
    // One message for each of the two list menus; the record menu adds none.
    EXPECT_EQ(dialogs().texts(), (QStringList{"Printer not found.", "Printer not found."}));
    EXPECT_TRUE(printer().calls().empty());
}

TEST_F(BirthdayPrintingTest, AnEmptyListStartsNoJob) {
    FrmBDay& f = open(0);
    f.mnuFilePrintList->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_TRUE(printer().calls().empty());
    EXPECT_EQ(printer().jobsEnded(), 0);
}

TEST_F(BirthdayPrintingTest, TheRecordPrintsItsThreeLinesInThePagesOwnFont) {
    FrmBDay& f = open(1);
    // Captured before any job so the record's lines can be compared with it after the list print
    // has used Times New Roman.
    const QString pageFont = printer().fontName();
    // A list printed before leaves the font as it found it.
    f.mnuFilePrintList->click();
    printer().surface().clearCalls();

    f.mnuFilePrint->click();
    EXPECT_TRUE(printer().calls().empty()); // an empty name box prints nothing
    f.txt[0].setText("Ann");
    f.mnuFilePrint->click();
    const std::vector<Call> prints = printer().calls("print");
    ASSERT_EQ(prints.size(), 3u);
    const char* texts[] = {"Ann", "", "Age"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(prints[k].text, QString(texts[k]));
        EXPECT_EQ(prints[k].x, 720);
        EXPECT_EQ(prints[k].y, 1440 + 300 * k);
        EXPECT_EQ(prints[k].fontName, pageFont);
    }
    // Two jobs ended: the list print and the record print with a name. The print with an empty
    // name box started none.
    EXPECT_EQ(printer().jobsEnded(), 2);
}

TEST_F(BirthdayPrintingTest, ARealPrintOfFortyThreeRowsIsATwoPagePdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("birthdays.pdf");
    FrmBDay& f = open(43);
    // The backend is set and the printer reset before the click, so the list job is drawn into the
    // PDF file.
    platform::setPrinterBackend(std::make_shared<PdfPrinterBackend>(pdf));
    platform::resetPrinter();
    dialogs().answer(MsgResult::OK);
    f.mnuFilePrintList->click();
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

} // namespace
