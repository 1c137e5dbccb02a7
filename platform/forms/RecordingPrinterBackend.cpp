/*
 * Hands out TrackedPrinters and remembers the newest in a Tracker that the backend shares with
 * every printer it made. Each printer holds a share of the Tracker, so its destructor can still
 * clear the slot after the backend is gone, and lastOpened never returns a printer that was
 * destroyed.
 */
#include "RecordingPrinterBackend.h"

#include "platform/core/RuntimeError.h"

namespace platform {

struct RecordingPrinterBackend::Tracker {
    RecordingPrinter* last = nullptr;
};

namespace {

// A RecordingPrinter that clears the backend's pointer to it when it is destroyed.
class TrackedPrinter : public RecordingPrinter {
public:
    TrackedPrinter(const QString& name, int fontCount, std::shared_ptr<void> tracker, RecordingPrinter** slot)
        : RecordingPrinter(name, fontCount), tracker_(std::move(tracker)), slot_(slot) {}
    ~TrackedPrinter() override {
        // Only the printer the slot still names clears it, so an older printer going away leaves a
        // newer one reachable.
        if (*slot_ == this) *slot_ = nullptr;
    }

private:
    std::shared_ptr<void> tracker_; // keeps slot_ alive as long as this printer
    RecordingPrinter** slot_;
};

} // namespace

RecordingPrinterBackend::RecordingPrinterBackend(QStringList deviceNames, QString defaultDeviceName)
    : names_(std::move(deviceNames)), default_(std::move(defaultDeviceName)), tracker_(std::make_shared<Tracker>()) {}

RecordingPrinterBackend::~RecordingPrinterBackend() = default;

QStringList RecordingPrinterBackend::deviceNames() {
    if (listFails_) platform::raise(err::PrinterError);
    return names_;
}

std::unique_ptr<PrinterDevice> RecordingPrinterBackend::open(const QString& deviceName) {
    // The name is logged as asked, before the default is put in, so a default request shows as an
    // empty entry; names missing from names_ are still opened, under the name given.
    opened_ << deviceName;
    const QString name = deviceName.isEmpty() ? default_ : deviceName;
    // tracker_ serves twice: as a share that keeps the Tracker alive and as the address of its
    // slot.
    auto printer = std::make_unique<TrackedPrinter>(name, fontCount_, tracker_, &tracker_->last);
    printer->setNoPrinter(name.isEmpty());
    tracker_->last = printer.get();
    return printer;
}

RecordingPrinter* RecordingPrinterBackend::lastOpened() const {
    return tracker_->last;
}

} // namespace platform
