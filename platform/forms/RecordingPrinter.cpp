/*
 * Wraps a RecordingSurface as a printer: every drawing call first starts a job and then passes on
 * to the surface, which stamps each recorded call with the page set through setPage. newPage,
 * endDoc and killDoc are recorded as calls of their own; the two end calls count finished or
 * aborted jobs and put the page back to 0.
 */
#include "RecordingPrinter.h"

#include "platform/core/RuntimeError.h"

namespace platform {

namespace {
// US Letter, 8.5 x 11 inches, in pixels of 15 twips.
constexpr int LetterWidthPx = 816;
constexpr int LetterHeightPx = 1056;
} // namespace

// 816 / 96 is 8.5 inches and 1056 / 96 is 11 inches.
RecordingPrinter::RecordingPrinter(QString deviceName, int fontCount)
    : deviceName_(std::move(deviceName)), fontCount_(fontCount), page_(LetterWidthPx, LetterHeightPx) {}

int RecordingPrinter::fontCount() {
    if (noPrinter_) platform::raise(err::PrinterError);
    return fontCount_;
}

void RecordingPrinter::startJob() {
    // pageNumber_ above 0 marks a running job, so only the first drawing checks for a printer.
    if (pageNumber_ > 0) return;
    if (noPrinter_) platform::raise(err::PrinterError);
    pageNumber_ = 1;
    page_.setPage(pageNumber_);
}

void RecordingPrinter::newPage() {
    startJob();
    // The page is set before recording so the newPage call carries the page it begins, e.g. 2
    // after the first.
    page_.setPage(++pageNumber_);
    page_.record(QStringLiteral("newPage"));
}

void RecordingPrinter::endDoc() {
    // Recorded before the reset so it carries the last page; outside a job it is still recorded,
    // with page 0, but no job is counted.
    page_.record(QStringLiteral("endDoc"));
    if (pageNumber_ > 0) ++jobsEnded_;
    pageNumber_ = 0;
    page_.setPage(0);
}

void RecordingPrinter::killDoc() {
    page_.record(QStringLiteral("killDoc"));
    // An abort counts only when a job was running, just as endDoc does.
    if (pageNumber_ > 0) ++jobsKilled_;
    pageNumber_ = 0;
    page_.setPage(0);
}

void RecordingPrinter::scale(double left, double top, double right, double bottom) {
    page_.scale(left, top, right, bottom);
}

void RecordingPrinter::resetScale() {
    page_.resetScale();
}

void RecordingPrinter::print(const QString& text) {
    startJob();
    page_.print(text);
}

void RecordingPrinter::newLine() {
    startJob();
    page_.newLine();
}

void RecordingPrinter::line(double x1, double y1, double x2, double y2, Color c) {
    startJob();
    page_.line(x1, y1, x2, y2, c);
}

void RecordingPrinter::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    startJob();
    page_.box(x1, y1, x2, y2, c, filled);
}

void RecordingPrinter::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
    startJob();
    page_.paintPicture(picture, x, y, width, height);
}

// Clearing the page is no drawing; it does not start a job.
void RecordingPrinter::cls() {
    page_.cls();
}

} // namespace platform
