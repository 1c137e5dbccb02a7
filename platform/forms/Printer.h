#pragma once

#include "Surface.h"
#include <QStringList>
#include <memory>

namespace platform {

// The printer of the program: a page that is a drawing surface, in twips or in a user scale.
class PrinterDevice : public Surface {
public:
    virtual QString deviceName() const = 0;
    // The number of fonts the printer offers; throws Printer error (482) when no printer can be had.
    virtual int fontCount() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;   // aborts the job, nothing printed of it
    virtual int page() const = 0; // 1-based page of the running job, 0 before the first drawing
};

// The list of printers and the program's choice among them. Tests install a backend of their own.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QStringList deviceNames() = 0;   // in the system's list order; throws 482 on failure
    virtual QString defaultDeviceName() = 0; // empty when there is none
    virtual std::unique_ptr<PrinterDevice> open(const QString& deviceName) = 0; // empty name: the default
};

PrinterBackend& printerBackend();
void setPrinterBackend(std::shared_ptr<PrinterBackend> backend); // nullptr restores the Qt backend

// The application's printer: the chosen device, else the system default.
void choosePrinter(const QString& deviceName); // exact name, as listed
void chooseDefaultPrinter();
QString chosenPrinterName(); // empty while the default is in use
PrinterDevice& Printer();    // opened on first use for the chosen device
void resetPrinter();         // drops the open device (tests, and after a job was killed)

} // namespace platform
