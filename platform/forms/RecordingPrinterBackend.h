#pragma once

#include "Printer.h"
#include "RecordingPrinter.h"
#include <memory>

namespace platform {

// The printers of a test: a list of device names and a default, each opened as a RecordingPrinter. The last
// one opened stays reachable for the test while it is open.
class RecordingPrinterBackend : public PrinterBackend {
public:
    RecordingPrinterBackend(QStringList deviceNames = {QStringLiteral("Recording Printer")},
                            QString defaultDeviceName = QStringLiteral("Recording Printer"));
    ~RecordingPrinterBackend() override;

    void setDeviceNames(QStringList names) { names_ = std::move(names); }
    void setDefaultDeviceName(QString name) { default_ = std::move(name); }
    // The list itself cannot be had: deviceNames() throws Printer error (482).
    void setListFails(bool fails) { listFails_ = fails; }
    // The font count the printers opened from now on report.
    void setFontCount(int count) { fontCount_ = count; }

    QStringList deviceNames() override;
    QString defaultDeviceName() override { return default_; }
    // An empty name opens the default; with no default there is no printer, and the device says so by
    // throwing Printer error (482) from fontCount() and its first drawing.
    std::unique_ptr<PrinterDevice> open(const QString& deviceName) override;

    // The last printer opened, or nullptr once it was destroyed.
    RecordingPrinter* lastOpened() const;
    // The device names asked for by open(), in order (empty for the default).
    const QStringList& openedNames() const { return opened_; }

private:
    struct Tracker; // lets a printer forget itself when it goes before the backend

    QStringList names_;
    QString default_;
    bool listFails_ = false;
    int fontCount_ = 40;
    QStringList opened_;
    std::shared_ptr<Tracker> tracker_;
};

} // namespace platform
