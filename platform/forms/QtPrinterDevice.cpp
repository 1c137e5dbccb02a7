/*
 * Drawing calls turn program units into device coordinates through scale_ at the moment of the
 * call and append a Mark to the last page in pages_; startJob opens page 1 on the first drawing
 * once hasPrinter agrees. endDoc, also run by the destructor, hands the pages to paintJob, which
 * opens a QPainter on the QPrinter and replays every mark, asking the printer for a new sheet
 * between stored pages, while killDoc simply drops them. Text is measured with QFontMetricsF
 * against the printer itself, then converted back to units by scale_, and the current position x_,
 * y_ moves on as text, lines and boxes are added.
 */
#include "QtPrinterDevice.h"

#include "QtColor.h"
#include "SurfaceFont.h"
#include "platform/core/RuntimeError.h"
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>
#include <algorithm>

namespace platform {

namespace {

// An empty name skips the lookup, and a name QPrinterInfo does not know gives a null info, so both
// fall back to the default; with no default either, a QPrinter without any queue is made, and
// hasPrinter then decides from its name and validity or from an output file.
std::unique_ptr<QPrinter> makePrinter(const QString& name) {
    QPrinterInfo info = name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::make_unique<QPrinter>(QPrinter::HighResolution);
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Carriage returns are dropped, so "a\r\nb" splits into "a" and "b"; an empty text still gives one
// empty line, so textHeight("") is one line's height.
QStringList textLines(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

} // namespace

// scale_ gets a placeholder because printer_ has to exist before its size and resolution can be
// read; twips per device pixel is 1440 / resolution, for example 1.2 at 1200 dpi.
QtPrinterDevice::QtPrinterDevice(const QString& printerName) : printer_(makePrinter(printerName)), scale_(1, 1, 1) {
    scale_ = SurfaceScale(printer_->width(), printer_->height(), 1440.0 / printer_->resolution());
}

// endDoc paints a job still open; a RuntimeError from painting is caught so it does not leave the
// destructor.
QtPrinterDevice::~QtPrinterDevice() {
    try {
        endDoc();
    } catch (const RuntimeError&) {
        // Nothing to report to at this point; the job is lost as it would be with the printer gone.
    }
}

// An empty path returns to the native queue; the scale's device size is read again from the
// printer after the switch so units map onto the page the new format reports.
void QtPrinterDevice::setOutputFileName(const QString& path) {
    printer_->setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    scale_.setDeviceSize(printer_->width(), printer_->height());
}

QString QtPrinterDevice::outputFileName() const {
    return printer_->outputFileName();
}

QString QtPrinterDevice::deviceName() const {
    return printer_->printerName();
}

bool QtPrinterDevice::hasPrinter() const {
    // Without any queue QPrinter still exists, but only a file could take its output.
    return !printer_->outputFileName().isEmpty() || (!printer_->printerName().isEmpty() && printer_->isValid());
}

// Counts the families in the application's font database, not fonts of the printer; the printer
// check only decides whether error 482 is raised.
int QtPrinterDevice::fontCount() {
    if (!hasPrinter()) platform::raise(err::PrinterError);
    return int(QFontDatabase::families().size());
}

// A non-empty pages_ means a job is running, so later drawings pass straight through; the first
// drawing checks for a printer and opens page 1, taking page() from 0 to 1.
void QtPrinterDevice::startJob() {
    if (!pages_.empty()) return;
    if (!hasPrinter()) platform::raise(err::PrinterError);
    pages_.emplace_back();
}

// Called before any drawing, this first opens page 1 and then adds page 2, so page() returns 2.
void QtPrinterDevice::newPage() {
    startJob();
    pages_.emplace_back();
}

// With nothing drawn since the last end, nothing is painted and no blank sheet is sent.
void QtPrinterDevice::endDoc() {
    if (pages_.empty()) return;
    paintJob();
}

// Dropping the stored marks is the whole abort, since nothing reaches the QPrinter before
// paintJob.
void QtPrinterDevice::killDoc() {
    pages_.clear();
}

void QtPrinterDevice::paintJob() {
    // Taken out first: a failing job is gone either way, and the device is ready for the next one.
    const std::vector<std::vector<Mark>> pages = std::move(pages_);
    // A moved-from vector is valid but unspecified; clear makes it empty for certain, so startJob
    // sees no running job.
    pages_.clear();
    QPainter painter;
    // When begin fails the pages are already taken out, so the job is lost and Printer error is
    // raised.
    if (!painter.begin(printer_.get())) platform::raise(err::PrinterError);
    // One dot of the 600 dpi printers the layouts were made for; a device pixel at 1200 dpi is too faint.
    const double penWidth = std::max(1.0, printer_->resolution() / 600.0);
    // The pen width above works out to 2 device pixels at 1200 dpi and stays at 1 at 300 dpi.
    for (size_t i = 0; i < pages.size(); ++i) {
        // The first stored page goes on the printer's current sheet; each later one needs
        // QPrinter::newPage, and on refusal the painter is ended before raising.
        if (i > 0 && !printer_->newPage()) {
            painter.end();
            platform::raise(err::PrinterError);
        }
        for (const Mark& m : pages[i]) {
            switch (m.kind) {
            // The mark's point is the baseline worked out when it was stored, and it is measured
            // with that mark's own font on the printer.
            case Mark::Text:
                painter.setFont(m.font);
                painter.setPen(m.color);
                drawTabbedLine(painter, QFontMetricsF(m.font, printer_.get()), m.a, m.text);
                break;
            case Mark::Line:
                painter.setPen(QPen(m.color, penWidth));
                painter.drawLine(m.a, m.b);
                break;
            // normalized() lets a box given from its bottom-right to its top-left cover the same
            // area.
            case Mark::Fill:
                painter.fillRect(QRectF(m.a, m.b).normalized(), m.color);
                break;
            case Mark::Frame:
                painter.setPen(QPen(m.color, penWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(m.a, m.b).normalized());
                break;
            case Mark::Picture:
                // Small pictures grow by whole blocks of pixels, as they look on the screen.
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                // The source is the whole pixmap, so the picture is stretched onto the target
                // rectangle.
                painter.drawPixmap(QRectF(m.a, m.b).normalized(), m.picture, QRectF(m.picture.rect()));
                break;
            }
        }
    }
    // Ending the painter finishes the job on the printer; a failure there is raised as Printer
    // error too.
    if (!painter.end()) platform::raise(err::PrinterError);
}

// Only the mapping changes: stored marks keep the device coordinates they had, so a new scale
// affects later drawings only.
void QtPrinterDevice::scale(double left, double top, double right, double bottom) {
    scale_.set(left, top, right, bottom);
}

void QtPrinterDevice::resetScale() {
    scale_.reset();
}

QPointF QtPrinterDevice::toDevice(double x, double y) const {
    return QPointF(scale_.toDeviceX(x), scale_.toDeviceY(y));
}

// The family goes through surfaceFontFamily; sizes below 1 point are raised to 1, since QFont
// ignores a point size of 0 or less.
QFont QtPrinterDevice::qtFont() const {
    QFont font(surfaceFontFamily(fontName_));
    font.setPointSizeF(std::max(fontSize_, 1.0));
    font.setBold(fontBold_);
    return font;
}

// The job starts even for empty text; every line after the first begins with newLine, so "a\nb"
// puts b at the scale's left one line lower, and no line feed follows the last line.
void QtPrinterDevice::print(const QString& text) {
    startJob();
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newLine();
        printLine(lines[i]);
    }
}

// Empty text adds no mark but still moves x_ by its width; the stored point is the top-left from
// the current position moved down by the font's ascent on the printer.
void QtPrinterDevice::printLine(const QString& text) {
    if (!text.isEmpty()) {
        const QFont font = qtFont();
        const QPointF topLeft = toDevice(x_, y_);
        const double ascent = QFontMetricsF(font, printer_.get()).ascent();
        pages_.back().push_back({.kind = Mark::Text,
                                 .a = topLeft + QPointF(0, ascent),
                                 .text = text,
                                 .font = font,
                                 .color = toQColor(foreColor_)});
    }
    x_ += textWidth(text);
}

// Moves down by one line of the current font, since textHeight of an empty string counts a single
// line.
void QtPrinterDevice::newLine() {
    startJob();
    x_ = scale_.left();
    y_ += textHeight(QString());
}

// The widest line's width in device pixels, converted into units by the scale.
double QtPrinterDevice::textWidth(const QString& text) const {
    return scale_.toUnitsX(widestLine(QFontMetricsF(qtFont(), printer_.get()), textLines(text)));
}

// One line's height times the number of lines, so "a\nb" is two lines tall.
double QtPrinterDevice::textHeight(const QString& text) const {
    return scale_.toUnitsY(QFontMetricsF(qtFont(), printer_.get()).height() * double(textLines(text).size()));
}

// The current position moves to the end point in user units, not in device ones.
void QtPrinterDevice::line(double x1, double y1, double x2, double y2, Color c) {
    startJob();
    pages_.back().push_back({.kind = Mark::Line, .a = toDevice(x1, y1), .b = toDevice(x2, y2), .color = toQColor(c)});
    x_ = x2;
    y_ = y2;
}

// filled chooses Fill or Frame; the corners are stored as given and normalized only when painted.
void QtPrinterDevice::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    startJob();
    pages_.back().push_back({.kind = filled ? Mark::Fill : Mark::Frame,
                             .a = toDevice(x1, y1),
                             .b = toDevice(x2, y2),
                             .color = toQColor(c)});
    x_ = x2;
    y_ = y2;
}

// The far corner is (x + width, y + height) through the scale, so negative sizes give a flipped
// rectangle that paintJob normalizes; the current position stays where it was.
void QtPrinterDevice::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
    startJob();
    Mark m{.kind = Mark::Picture, .a = toDevice(x, y), .b = toDevice(x + width, y + height), .picture = picture};
    pages_.back().push_back(std::move(m));
}

// Only the current page's marks go; earlier pages stay in the job and page() is unchanged, and
// before a job nothing is started.
void QtPrinterDevice::cls() {
    if (!pages_.empty()) pages_.back().clear();
    x_ = 0;
    y_ = 0;
}

} // namespace platform
