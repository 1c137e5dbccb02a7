#include "base/PrinterProbe.h"

#include "base/ShellState.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Printer.h"

void CheckForPrinter() {
    PrinterAvailable = true;
    try {
        platform::Printer().fontCount();
    } catch (const platform::RuntimeError& e) {
        // Only "no printer" means there is none; any other trouble is left to the print commands.
        if (e.number() == platform::err::PrinterError) PrinterAvailable = false;
    }
}

bool PrinterIsAvailable() {
    if (!PrinterAvailable.known()) CheckForPrinter();
    return PrinterAvailable;
}
