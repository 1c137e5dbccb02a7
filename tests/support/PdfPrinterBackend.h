#pragma once

#include "platform/forms/Printer.h"
#include "platform/forms/QtPrinterDevice.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

// A printer whose pages go into a PDF file: one device, "PDF", the default.
class PdfPrinterBackend : public platform::PrinterBackend {
public:
    explicit PdfPrinterBackend(QString path) : path_(std::move(path)) {}
    QStringList deviceNames() override { return {"PDF"}; }
    QString defaultDeviceName() override { return "PDF"; }
    std::unique_ptr<platform::PrinterDevice> open(const QString&) override {
        auto device = std::make_unique<platform::QtPrinterDevice>(QString());
        device->setOutputFileName(path_);
        return device;
    }

private:
    QString path_;
};

// The pages of a PDF file (page objects, not the page tree); -1 when the file is missing or no PDF.
inline int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    int pages = 0;
    for (qsizetype i = bytes.indexOf("/Type /Page"); i >= 0; i = bytes.indexOf("/Type /Page", i + 1))
        if (bytes.mid(i + 11, 1) != "s") ++pages;
    return pages;
}
