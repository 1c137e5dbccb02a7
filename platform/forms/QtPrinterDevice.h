#pragma once

#include "Printer.h"
#include "SurfaceScale.h"
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <memory>
#include <vector>

class QPrinter;

namespace platform {

// A printer of the system through QPrinter. The page is in twips (1440 per inch) over the printable area
// until scale() is called; font sizes are true point sizes on paper.
//
// The pages of a job are kept until endDoc() and only then painted onto the printer in one go: Qt's print
// engines cannot take back what was painted, and killDoc() has to leave nothing printed.
class QtPrinterDevice : public PrinterDevice {
public:
    // An empty or unknown name is the system's default printer.
    explicit QtPrinterDevice(const QString& printerName);
    ~QtPrinterDevice() override; // a job still open is printed, as when the program ends

    // Prints into a PDF file instead of a queue (no printer needed).
    void setOutputFileName(const QString& path);
    QString outputFileName() const;

    QString deviceName() const override;
    int fontCount() override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;
    int page() const override { return int(pages_.size()); }

    void scale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double scaleWidth() const override { return scale_.width(); }
    double scaleHeight() const override { return scale_.height(); }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    void setFontName(const QString& name) override { fontName_ = name; }
    void setFontSize(double points) override { fontSize_ = points; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    QString fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }
    bool fontBold() const override { return fontBold_; }

    void setForeColor(Color c) override { foreColor_ = c; }
    Color foreColor() const override { return foreColor_; }

    void print(const QString& text) override;
    void newLine() override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;
    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void cls() override; // forgets what the current page has so far
    void paintPicture(const QPixmap& picture, double x, double y, double width, double height) override;
    int64_t point(double, double) const override { return -1; }

private:
    // Each mark names the fields its kind uses; the others stay empty.
    struct Mark {
        enum Kind { Text, Line, Fill, Frame, Picture } kind;
        QPointF a{};
        QPointF b{};
        QString text{};
        QFont font{};
        QColor color{};
        QPixmap picture{};
    };

    bool hasPrinter() const;
    void startJob();
    QPointF toDevice(double x, double y) const;
    QFont qtFont() const;
    void printLine(const QString& text);
    void paintJob();

    std::unique_ptr<QPrinter> printer_;
    SurfaceScale scale_;
    std::vector<std::vector<Mark>> pages_; // the running job; empty before its first drawing
    double x_ = 0;
    double y_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    Color foreColor_ = colors::Black;
};

} // namespace platform
