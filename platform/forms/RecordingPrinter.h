#pragma once

#include "Printer.h"
#include "RecordingSurface.h"

namespace platform {

// A printer for tests: its page is a RecordingSurface, and newPage, endDoc and killDoc are recorded among
// the drawing calls, every call stamped with the page it was made on (a newPage with the page it begins,
// calls outside a job with 0). The page is a Letter sheet in twips
// at 96 dpi, so text measures as on a picture.
class RecordingPrinter : public PrinterDevice {
public:
    explicit RecordingPrinter(QString deviceName = QStringLiteral("Recording Printer"), int fontCount = 40);

    // Stands for a machine without any printer: fontCount() and the first drawing throw Printer error (482).
    void setNoPrinter(bool none) { noPrinter_ = none; }
    void setFontCount(int count) { fontCount_ = count; }
    RecordingSurface& surface() { return page_; }
    const RecordingSurface& surface() const { return page_; }
    const std::vector<RecordingSurface::Call>& calls() const { return page_.calls(); }
    std::vector<RecordingSurface::Call> calls(const QString& op) const { return page_.calls(op); }
    QStringList printed() const { return page_.printed(); }
    int jobsEnded() const { return jobsEnded_; }
    int jobsKilled() const { return jobsKilled_; }

    QString deviceName() const override { return deviceName_; }
    int fontCount() override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;
    int page() const override { return pageNumber_; }

    void scale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double scaleWidth() const override { return page_.scaleWidth(); }
    double scaleHeight() const override { return page_.scaleHeight(); }
    double currentX() const override { return page_.currentX(); }
    double currentY() const override { return page_.currentY(); }
    void setCurrentX(double x) override { page_.setCurrentX(x); }
    void setCurrentY(double y) override { page_.setCurrentY(y); }
    void setFontName(const QString& name) override { page_.setFontName(name); }
    void setFontSize(double points) override { page_.setFontSize(points); }
    void setFontBold(bool bold) override { page_.setFontBold(bold); }
    QString fontName() const override { return page_.fontName(); }
    double fontSize() const override { return page_.fontSize(); }
    bool fontBold() const override { return page_.fontBold(); }
    void setForeColor(Color c) override { page_.setForeColor(c); }
    Color foreColor() const override { return page_.foreColor(); }
    void print(const QString& text) override;
    void newLine() override;
    double textWidth(const QString& text) const override { return page_.textWidth(text); }
    double textHeight(const QString& text) const override { return page_.textHeight(text); }
    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void cls() override;
    void paintPicture(const QPixmap& picture, double x, double y, double width, double height) override;
    int64_t point(double, double) const override { return -1; } // nothing reads a printed page back

private:
    // A job begins with its first drawing, as on a real printer.
    void startJob();

    QString deviceName_;
    int fontCount_;
    bool noPrinter_ = false;
    RecordingSurface page_;
    int pageNumber_ = 0;
    int jobsEnded_ = 0;
    int jobsKilled_ = 0;
};

} // namespace platform
