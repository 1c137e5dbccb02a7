#pragma once

#include "platform/forms/Printer.h"
#include "platform/forms/QtPrinterDevice.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A printer whose pages go into a PDF file.
class PdfBackend : public platform::PrinterBackend {
public:
    explicit PdfBackend(QString path) : path_(std::move(path)) {}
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

// The pages of a PDF file, as its page objects count them.
inline int pdfPageCount(const QByteArray& bytes) {
    int pages = 0;
    for (qsizetype i = bytes.indexOf("/Type /Page"); i >= 0; i = bytes.indexOf("/Type /Page", i + 1))
        if (bytes.mid(i + 11, 1) != "s") ++pages;
    return pages;
}
