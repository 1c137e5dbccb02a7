#include "Printer.h"

#include "QtPrinterBackend.h"
#include "platform/core/RuntimeError.h"

namespace platform {

namespace {

struct PrinterState {
    std::shared_ptr<PrinterBackend> backend;
    QString chosen; // empty: the system default
    std::unique_ptr<PrinterDevice> device;
};

PrinterState& state() {
    // Never destroyed: a QPrinter must not outlive the application object, and static destruction runs after
    // it is gone. The shell ends any job before it quits.
    static PrinterState* s = new PrinterState;
    return *s;
}

} // namespace

PrinterBackend& printerBackend() {
    PrinterState& s = state();
    if (!s.backend) s.backend = std::make_shared<QtPrinterBackend>();
    return *s.backend;
}

void setPrinterBackend(std::shared_ptr<PrinterBackend> backend) {
    PrinterState& s = state();
    // The open device and the choice belong to the old backend's printers.
    s.device.reset();
    s.chosen.clear();
    s.backend = std::move(backend);
}

void choosePrinter(const QString& deviceName) {
    // Only a name exactly as listed is taken; anything else leaves the printer as it was.
    if (!printerBackend().deviceNames().contains(deviceName, Qt::CaseSensitive)) return;
    PrinterState& s = state();
    if (s.chosen == deviceName) return;
    s.chosen = deviceName;
    s.device.reset();
}

void chooseDefaultPrinter() {
    PrinterState& s = state();
    if (s.chosen.isEmpty()) return;
    s.chosen.clear();
    s.device.reset();
}

QString chosenPrinterName() {
    return state().chosen;
}

PrinterDevice& Printer() {
    PrinterState& s = state();
    if (!s.device) s.device = printerBackend().open(s.chosen);
    if (!s.device) platform::raise(err::PrinterError);
    return *s.device;
}

void resetPrinter() {
    state().device.reset();
}

} // namespace platform
