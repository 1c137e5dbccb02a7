/*
 * Keeps a surface's state (position, font, colours, scale) and records every call as a Call
 * stamped with the current colour, font and page. Text is measured with surface font metrics at
 * the surface's dpi, so recorded extents match what a window would show. Filled boxes are also
 * kept in fills_, which point reads back newest first and cls empties. calls, calls(op) and
 * printed let a test query the log, and Call::toString renders one entry for comparing.
 */
#include "RecordingSurface.h"

#include "SurfaceFont.h"
#include <QPixmap>
#include <algorithm>

namespace platform {

namespace {

// Same splitting as the printer: carriage returns dropped, an empty text is one empty line.
QStringList textLines(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

// Ten significant digits with no trailing zeros, so 1440 reads "1440" and 0.5 reads "0.5".
QString number(double v) {
    return QString::number(v, 'g', 10);
}

} // namespace

// print shows the quoted text and its position, the four-coordinate calls show both corners,
// setFontName the name, and other setters their value in x (setFontBold as 1 or 0); the colour
// setters show only the colour entry that every call gets.
QString RecordingSurface::Call::toString() const {
    QStringList args;
    if (op == QLatin1String("print"))
        args << QLatin1Char('"') + text + QLatin1Char('"') << number(x) << number(y);
    else if (op == QLatin1String("line") || op == QLatin1String("box") || op == QLatin1String("scale") ||
             op == QLatin1String("paintPicture"))
        args << number(x) << number(y) << number(x2) << number(y2);
    else if (op == QLatin1String("setFontName"))
        args << text;
    else if (op.startsWith(QLatin1String("set")) && op != QLatin1String("setForeColor") &&
             op != QLatin1String("setBackColor"))
        args << number(x);
    if (op == QLatin1String("box")) args << (filled ? QStringLiteral("filled") : QStringLiteral("outline"));
    args << QStringLiteral("color=%1").arg(color);
    args << QStringLiteral("font=%1 %2%3").arg(fontName, number(fontSize), fontBold ? QStringLiteral(" bold") : "");
    // A page entry appears only when the page is above 0, so calls outside a printer job show
    // none.
    if (page > 0) args << QStringLiteral("page=%1").arg(page);
    return op + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Negative sizes are clamped to 0.
RecordingSurface::RecordingSurface(int widthPx, int heightPx, double twipsPerPixel)
    : scale_(std::max(widthPx, 0), std::max(heightPx, 0), twipsPerPixel) {}

// Stamps the current fore colour, font and page; line, box and setBackColor overwrite the colour
// afterwards. The returned reference lasts only until the next append, since push_back may
// reallocate.
RecordingSurface::Call& RecordingSurface::append(const QString& op) {
    Call call;
    call.op = op;
    call.color = foreColor_;
    call.fontName = fontName_;
    call.fontSize = fontSize_;
    call.fontBold = fontBold_;
    call.page = page_;
    calls_.push_back(std::move(call));
    return calls_.back();
}

void RecordingSurface::record(const QString& op) {
    append(op);
}

void RecordingSurface::scale(double left, double top, double right, double bottom) {
    scale_.set(left, top, right, bottom);
    Call& call = append(QStringLiteral("scale"));
    call.x = left;
    call.y = top;
    call.x2 = right;
    call.y2 = bottom;
}

void RecordingSurface::resetScale() {
    scale_.reset();
    append(QStringLiteral("resetScale"));
}

void RecordingSurface::setCurrentX(double x) {
    x_ = x;
    append(QStringLiteral("setCurrentX")).x = x;
}

void RecordingSurface::setCurrentY(double y) {
    y_ = y;
    append(QStringLiteral("setCurrentY")).x = y;
}

void RecordingSurface::setFontName(const QString& name) {
    fontName_ = name;
    append(QStringLiteral("setFontName")).text = name;
}

void RecordingSurface::setFontSize(double points) {
    fontSize_ = points;
    append(QStringLiteral("setFontSize")).x = points;
}

void RecordingSurface::setFontBold(bool bold) {
    fontBold_ = bold;
    append(QStringLiteral("setFontBold")).x = bold ? 1 : 0;
}

void RecordingSurface::setForeColor(Color c) {
    foreColor_ = c;
    // No colour is set here because append already stamps the new fore colour.
    append(QStringLiteral("setForeColor"));
}

void RecordingSurface::setBackColor(Color c) {
    backColor_ = c;
    // Overwritten because append stamps the fore colour.
    append(QStringLiteral("setBackColor")).color = c;
}

// dpi comes from twips per dot: 15 twips per dot gives 96 dpi, so a 12-point font becomes 16
// pixels.
QFontMetricsF RecordingSurface::metrics() const {
    const double dpi = 1440.0 / scale_.twipsPerDot();
    return surfaceFontMetrics(surfacePixelFont(fontName_, fontSize_ * dpi / 72.0, fontBold_));
}

void RecordingSurface::print(const QString& text) {
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newLine();
        printLine(lines[i]);
    }
}

// Empty text is recorded too; the call spans from the current position to its width and height in
// units, and only x_ moves.
void RecordingSurface::printLine(const QString& text) {
    const double width = textWidth(text);
    Call& call = append(QStringLiteral("print"));
    call.text = text;
    call.x = x_;
    call.y = y_;
    call.x2 = x_ + width;
    call.y2 = y_ + textHeight(text);
    x_ += width;
}

// Recorded before the position moves; x returns to the scale's left and y drops by one line.
void RecordingSurface::newLine() {
    append(QStringLiteral("newLine"));
    x_ = scale_.left();
    y_ += textHeight(QString());
}

double RecordingSurface::textWidth(const QString& text) const {
    return scale_.toUnitsX(widestLine(metrics(), textLines(text)));
}

double RecordingSurface::textHeight(const QString& text) const {
    return scale_.toUnitsY(metrics().height() * double(textLines(text).size()));
}

// The colour given replaces the stamped fore colour, and the position moves to the end point.
void RecordingSurface::line(double x1, double y1, double x2, double y2, Color c) {
    Call& call = append(QStringLiteral("line"));
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = c;
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    Call& call = append(QStringLiteral("box"));
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = c;
    call.filled = filled;
    // Corners are stored as min and max so point can test plain ranges.
    if (filled) fills_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c});
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
    Call& call = append(QStringLiteral("paintPicture"));
    call.x = x;
    call.y = y;
    call.x2 = x + width;
    call.y2 = y + height;
    // Stored as a QImage so a test can compare pixels.
    call.picture = picture.toImage();
}

// The log is kept and the back colour stays; only the fills and the position go.
void RecordingSurface::cls() {
    append(QStringLiteral("cls"));
    fills_.clear();
    x_ = 0;
    y_ = 0;
}

// Outside the scale gives -1; edges count as inside, the newest fill covering the point wins, and
// otherwise the back colour is returned.
int64_t RecordingSurface::point(double x, double y) const {
    if (!scale_.contains(x, y)) return -1;
    for (auto it = fills_.rbegin(); it != fills_.rend(); ++it)
        if (x >= it->x1 && x <= it->x2 && y >= it->y1 && y <= it->y2) return int64_t(it->color);
    return int64_t(backColor_);
}

// The matching calls are copied out in the order they were made.
std::vector<RecordingSurface::Call> RecordingSurface::calls(const QString& op) const {
    std::vector<Call> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), [&](const Call& c) { return c.op == op; });
    return found;
}

// One entry per printed line, so print("a\nb") gives "a" and "b".
QStringList RecordingSurface::printed() const {
    QStringList texts;
    for (const Call& c : calls_)
        if (c.op == QLatin1String("print")) texts << c.text;
    return texts;
}

} // namespace platform
