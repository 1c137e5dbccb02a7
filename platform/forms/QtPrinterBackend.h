#pragma once

#include "Printer.h"

namespace platform {

// The system's printers as Qt sees them (CUPS queues, a PDF queue among them).
class QtPrinterBackend : public PrinterBackend {
public:
    QStringList deviceNames() override;
    QString defaultDeviceName() override;
    // A QtPrinterDevice; with no printer at all its fontCount() and first drawing throw Printer error (482).
    std::unique_ptr<PrinterDevice> open(const QString& deviceName) override;
};

} // namespace platform
