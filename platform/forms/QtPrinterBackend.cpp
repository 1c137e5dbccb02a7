/*
 * Answers the printer list and the default straight from Qt's QPrinterInfo, and opens each name as
 * a new QtPrinterDevice owned by the caller.
 */
#include "QtPrinterBackend.h"

#include "QtPrinterDevice.h"
#include <QPrinterInfo>

namespace platform {

QStringList QtPrinterBackend::deviceNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterBackend::defaultDeviceName() {
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<PrinterDevice> QtPrinterBackend::open(const QString& deviceName) {
    return std::make_unique<QtPrinterDevice>(deviceName);
}

} // namespace platform
