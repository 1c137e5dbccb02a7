/*
 * Tests the printer-selection functions and the PrinterDevice that Printer() hands out. They run
 * against a RecordingPrinterBackend that lists three printer names, with one of them as the
 * default, and logs each device it opens and each call made on that device. The chosen name, the
 * open device and the backend are global state. Each test drives choosePrinter,
 * chooseDefaultPrinter, resetPrinter or setPrinterBackend first, then calls Printer() and checks
 * the backend's record of opens and calls.
 */
#include "platform/forms/Printer.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/RecordingPrinterBackend.h"

#include "DrawingTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class PrinterTest : public ::testing::Test {
protected:
    // Installing a backend drops any earlier choice and device, as
    // ANewBackendDropsTheChoiceAndTheDevice checks, so each test starts on the default printer
    // with nothing opened.
    void SetUp() override { setPrinterBackend(backend); }
    void TearDown() override { setPrinterBackend(nullptr); }

    std::shared_ptr<RecordingPrinterBackend> backend =
        std::make_shared<RecordingPrinterBackend>(QStringList{"HP LaserJet 4", "PDF", "Brother HL"}, "HP LaserJet 4");
};

// Passes only if act throws a RuntimeError carrying the printer error's number and description. A
// normal return records a failure, and any other exception type leaves the test.
void expectPrinterError(const std::function<void()>& act) {
    try {
        act();
        ADD_FAILURE() << "no Printer error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 482);
        EXPECT_EQ(e.description(), "Printer error");
    }
}

TEST_F(PrinterTest, OnlyAnExactlyListedNameIsChosen) {
    struct Case {
        const char* name;
        const char* chosen; // empty: the default stays
        const char* device; // the printer in use afterwards
    };
    const Case cases[] = {
        {"PDF", "PDF", "PDF"},
        {"Brother HL", "Brother HL", "Brother HL"},
        {"pdf", "", "HP LaserJet 4"},     // case differs
        {"PDF ", "", "HP LaserJet 4"},    // trailing space
        {"Brother", "", "HP LaserJet 4"}, // a prefix
        {"", "", "HP LaserJet 4"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Returning to the default before each case keeps a rejected name from inheriting the case
        // before it. Without this, "pdf" would leave "Brother HL" chosen and fail the third
        // column.
        chooseDefaultPrinter();
        choosePrinter(k.name);
        EXPECT_EQ(chosenPrinterName(), k.chosen);
        // With nothing chosen, Printer() opens the backend's default, which is why every rejected
        // name expects "HP LaserJet 4".
        EXPECT_EQ(Printer().deviceName(), k.device);
    }
}

TEST_F(PrinterTest, AnUnlistedNameKeepsThePrinterChosenBefore) {
    choosePrinter("PDF");
    // The address is kept so the test can show that the rejected name neither dropped nor reopened
    // the device.
    PrinterDevice* pdf = &Printer();
    choosePrinter("Missing");
    EXPECT_EQ(chosenPrinterName(), "PDF");
    EXPECT_EQ(&Printer(), pdf);

    chooseDefaultPrinter();
    EXPECT_EQ(chosenPrinterName(), "");
    EXPECT_EQ(Printer().deviceName(), "HP LaserJet 4");
}

TEST_F(PrinterTest, PrinterIsOpenedOnceUntilResetOrANewChoice) {
    EXPECT_TRUE(backend->openedNames().isEmpty()); // nothing opened before first use
    PrinterDevice& first = Printer();
    EXPECT_EQ(&Printer(), &first);
    // lastOpened is the device the backend handed out most recently, and it goes back to null once
    // that device is dropped.
    EXPECT_EQ(backend->lastOpened(), &first);
    choosePrinter("HP LaserJet 4"); // the default by name: a choice of its own
    choosePrinter("HP LaserJet 4"); // the same choice again keeps the device
    PrinterDevice& second = Printer();
    EXPECT_EQ(&Printer(), &second);
    resetPrinter();
    EXPECT_EQ(backend->lastOpened(), nullptr);
    Printer();
    // One open under the empty name for the default before any choice, one for the first explicit
    // choice (the repeated choice reused it), and one more after resetPrinter.
    EXPECT_EQ(backend->openedNames(), QStringList({"", "HP LaserJet 4", "HP LaserJet 4"}));
}

TEST_F(PrinterTest, ANewBackendDropsTheChoiceAndTheDevice) {
    choosePrinter("PDF");
    Printer();
    auto other = std::make_shared<RecordingPrinterBackend>(QStringList{"Canon"}, "Canon");
    setPrinterBackend(other);
    // Swapping backends drops the old backend's device as well as the chosen name.
    EXPECT_EQ(backend->lastOpened(), nullptr);
    EXPECT_EQ(chosenPrinterName(), "");
    EXPECT_EQ(Printer().deviceName(), "Canon");
    EXPECT_EQ(&printerBackend(), other.get());
}

TEST_F(PrinterTest, PrintoutIsRecordedPageByPage) {
    PrinterDevice& p = Printer();
    // Page 0 means no job is open; the scale call that follows is logged at page 0, so it starts
    // no page.
    EXPECT_EQ(p.page(), 0);
    p.scale(0, 0, 100, 100);
    p.setFontName("Arial");
    p.setFontSize(14);
    p.setFontBold(true);
    p.setForeColor(colors::Blue);
    p.setCurrentX(10);
    p.setCurrentY(5);
    p.print("March 2010");
    EXPECT_EQ(p.page(), 1);
    p.newLine();
    p.setFontBold(false);
    p.print("Sunday");
    p.box(10, 20, 90, 30, colors::Black, false);
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    p.print("April 2010");
    p.endDoc();
    EXPECT_EQ(p.page(), 0);

    RecordingPrinter* rec = backend->lastOpened();
    ASSERT_NE(rec, nullptr);
    QStringList log;
    // The set* calls are left out, so the log shows only drawing and job calls together with the
    // page each one was made on.
    for (const auto& c : rec->calls())
        if (!c.op.startsWith("set")) log << QString("%1@%2").arg(c.op).arg(c.page);
    EXPECT_EQ(log,
              QStringList({"scale@0", "print@1", "newLine@1", "print@1", "box@1", "newPage@2", "print@2", "endDoc@2"}));

    const auto prints = rec->calls("print");
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "March 2010");
    EXPECT_DOUBLE_EQ(prints[0].x, 10);
    EXPECT_DOUBLE_EQ(prints[0].y, 5);
    EXPECT_EQ(prints[0].fontName, "Arial");
    EXPECT_DOUBLE_EQ(prints[0].fontSize, 14);
    EXPECT_TRUE(prints[0].fontBold);
    EXPECT_EQ(prints[0].color, colors::Blue);
    // After the new line the text starts at the left edge, one line of the title's font down.
    EXPECT_DOUBLE_EQ(prints[1].x, 0);
    // y2 of a print is the bottom of its text, so newLine moves down by the height of the line
    // printed in the title's font.
    EXPECT_DOUBLE_EQ(prints[1].y, prints[0].y2);
    EXPECT_FALSE(prints[1].fontBold);
    // A new page keeps the current point; the box left it at its second corner.
    EXPECT_DOUBLE_EQ(prints[2].x, 90);
    EXPECT_DOUBLE_EQ(prints[2].y, 30);
    EXPECT_EQ(rec->jobsEnded(), 1);
    // Reading a pixel back from a printer device gives -1.
    EXPECT_EQ(p.point(50, 25), -1);
}

// killDoc ends the job without counting it as ended, and the next drawing call opens a fresh job
// at page 1.
TEST_F(PrinterTest, KilledJobIsRecordedAndTheNextJobStartsAtPageOne) {
    PrinterDevice& p = Printer();
    p.print("draft");
    p.newPage();
    p.killDoc();
    EXPECT_EQ(p.page(), 0);
    p.line(0, 0, 100, 100, colors::Black);
    EXPECT_EQ(p.page(), 1);
    p.endDoc();
    RecordingPrinter* rec = backend->lastOpened();
    EXPECT_EQ(rec->jobsKilled(), 1);
    EXPECT_EQ(rec->jobsEnded(), 1);
    EXPECT_EQ(rec->calls("killDoc").size(), 1u);
}

TEST_F(PrinterTest, FontCountIsWhatTheTestConfigured) {
    // A font count set on the backend before the first open goes to the device it opens; later
    // changes go to that device itself.
    backend->setFontCount(7);
    EXPECT_EQ(Printer().fontCount(), 7);
    backend->lastOpened()->setFontCount(0);
    EXPECT_EQ(Printer().fontCount(), 0);
}

TEST_F(PrinterTest, WithoutAnyPrinterTheDeviceThrowsPrinterError) {
    // A backend with no printer names and an empty default still opens a device named "", but that
    // device throws the printer error when used.
    setPrinterBackend(std::make_shared<RecordingPrinterBackend>(QStringList{}, QString()));
    PrinterDevice& p = Printer();
    EXPECT_EQ(p.deviceName(), "");
    expectPrinterError([&] { p.fontCount(); });
    expectPrinterError([&] { p.print("x"); });
    expectPrinterError([&] { p.box(0, 0, 10, 10, colors::Black, true); });
    // The failed calls started no job, so endDoc has nothing to end.
    EXPECT_EQ(p.page(), 0);
    p.endDoc(); // nothing to end, nothing thrown
}

TEST_F(PrinterTest, ListThatCannotBeHadThrowsPrinterErrorFromTheChoice) {
    // A failure to list printers comes out of choosePrinter itself, and the choice stays empty.
    backend->setListFails(true);
    expectPrinterError([] { choosePrinter("PDF"); });
    EXPECT_EQ(chosenPrinterName(), "");
}

} // namespace
