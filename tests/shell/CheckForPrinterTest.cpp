/*
 * Tests CheckForPrinter, which sets PrinterAvailable from whether the installed printer backend
 * can open its default device and give a font count. FailingBackend raises a chosen error number
 * from open, or hands out a FailingPrinter that raises from fontCount, so each failure point can
 * be tried with any error. The fixture's use installs a backend and resets the printer before each
 * probe. The cases show that no printer, or err::PrinterError at either point, clears
 * availability, while any other error leaves printing available. No case shows a box or writes
 * Error.log.
 */
#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/RecordingPrinterBackend.h"
#include "support/ProgramFixture.h"

#include <optional>

using namespace platform;

namespace {

// A printer whose font count fails with the given error number.
class FailingPrinter : public RecordingPrinter {
public:
    explicit FailingPrinter(int32_t number) : number_(number) {}
    // Raises the number given at construction, so any probe that asks for fonts meets that error.
    int fontCount() override { platform::raise(number_); }

private:
    int32_t number_;
};

// Fails either when the printer is opened or when it is asked for its fonts.
class FailingBackend : public PrinterBackend {
public:
    FailingBackend(std::optional<int32_t> openFails, std::optional<int32_t> fontsFail)
        : openFails_(openFails), fontsFail_(fontsFail) {}
    QStringList deviceNames() override { return {"Broken"}; }
    QString defaultDeviceName() override { return "Broken"; }
    // openFails_ is checked first, so a backend with both set fails on opening and never reaches
    // the font count; with neither set it returns a plain RecordingPrinter.
    std::unique_ptr<PrinterDevice> open(const QString&) override {
        if (openFails_) platform::raise(*openFails_);
        if (fontsFail_) return std::make_unique<FailingPrinter>(*fontsFail_);
        return std::make_unique<RecordingPrinter>("Broken");
    }

private:
    std::optional<int32_t> openFails_, fontsFail_;
};

} // namespace

class CheckForPrinterTest : public ProgramFixture {
protected:
    // The printer is reset after the backend changes, so the next probe starts from the new
    // backend.
    void use(std::shared_ptr<PrinterBackend> backend) {
        setPrinterBackend(std::move(backend));
        resetPrinter();
    }
};

TEST_F(CheckForPrinterTest, APrinterThatAnswersMakesPrintingAvailable) {
    ASSERT_FALSE(PrinterAvailable);
    CheckForPrinter();
    EXPECT_TRUE(PrinterAvailable);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(CheckForPrinterTest, OnlyThePrinterErrorMeansNoPrinter) {
    struct Case {
        const char* what;
        std::shared_ptr<PrinterBackend> backend;
        bool available;
    };
    const std::vector<Case> cases = {
        {"no printer installed", std::make_shared<RecordingPrinterBackend>(QStringList{}, QString()), false},
        {"the font count fails with 482", std::make_shared<FailingBackend>(std::nullopt, err::PrinterError), false},
        {"the printer cannot be opened", std::make_shared<FailingBackend>(err::PrinterError, std::nullopt), false},
        {"the font count fails otherwise", std::make_shared<FailingBackend>(std::nullopt, err::PathFileAccess), true},
        {"opening fails otherwise", std::make_shared<FailingBackend>(err::InvalidProcedureCall, std::nullopt), true},
        {"a working printer", std::make_shared<FailingBackend>(std::nullopt, std::nullopt), true},
    };
    for (const auto& c : cases) {
        use(c.backend);
        // The probe decides afresh each time, whatever the last answer was.
        PrinterAvailable = !c.available;
        CheckForPrinter();
        EXPECT_EQ(PrinterAvailable, c.available) << c.what;
    }
    // After all six probes, no box and no log: every error the probe meets is kept to itself.
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_FALSE(exists("Error.log"));
}
