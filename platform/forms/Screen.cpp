/*
 * Converts between twips and pixels at the primary screen's logical dpi and reports the monitors'
 * areas, taken from Qt or from a list set by tests. That list lives in one function-local static
 * that primaryScreenRect and screenRects both read; while it holds anything, it replaces Qt's
 * screens entirely. The twips figures scale the primary's rectangle, and wholeOnAScreen checks
 * every monitor before falling back to the primary.
 */
#include "platform/forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The stand-in monitors, the primary first; none while the real ones are used.
std::vector<QRect>& standIns() {
    static std::vector<QRect> screens;
    return screens;
}

double dpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // A screen that reports no dpi falls back to 96, so twipsPerPixel never divides by zero; 96
    // dpi gives 15 twips per pixel.
    return dpi > 0 ? dpi : 96.0;
}
double dpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// Where a span [start, start + length) stands once it is whole inside [low, high), moved as little as it can be; one
// longer than that starts at low.
int withinSpan(int start, int length, int low, int high) {
    // With start 900, length 200 and range [0, 1024), min(900, 824) moves it to 824; with length
    // 2000, min gives -976 and max makes it 0.
    return std::max(low, std::min(start, high - length));
}
} // namespace

double twipsPerPixelX() {
    return 1440.0 / dpiX();
}
double twipsPerPixelY() {
    return 1440.0 / dpiY();
}

QRect primaryScreenRect() {
    if (!standIns().empty()) return standIns().front();
    QScreen* s = QGuiApplication::primaryScreen();
    // Without any screen, a 1024 by 768 area at the origin.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

std::vector<QRect> screenRects() {
    if (!standIns().empty()) return standIns();
    std::vector<QRect> rects{primaryScreenRect()};
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) rects.push_back(s->geometry());
    return rects;
}

void setStandInScreens(const QRect& primary, const std::vector<QRect>& others) {
    standIns().clear();
    // The list is cleared first, so an empty primary leaves it empty and the real screens answer
    // again.
    if (primary.isEmpty()) return;
    standIns().push_back(primary);
    standIns().insert(standIns().end(), others.begin(), others.end());
}

void setScreenSizeOverride(int widthPx, int heightPx) {
    // Any non-positive side gives an empty QRect, which restores the real screens.
    setStandInScreens(widthPx > 0 && heightPx > 0 ? QRect(0, 0, widthPx, heightPx) : QRect());
}

double screenWidthTwips() {
    return primaryScreenRect().width() * twipsPerPixelX();
}
double screenHeightTwips() {
    return primaryScreenRect().height() * twipsPerPixelY();
}
double screenLeftTwips() {
    return primaryScreenRect().left() * twipsPerPixelX();
}
double screenTopTwips() {
    return primaryScreenRect().top() * twipsPerPixelY();
}

double screenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QRect wholeOnAScreen(const QRect& frame) {
    for (const QRect& screen : screenRects())
        if (screen.contains(frame)) return frame;
    // Not whole on any monitor: only the primary is used to bring it back into view.
    const QRect s = primaryScreenRect();
    return QRect(QPoint(withinSpan(frame.left(), frame.width(), s.left(), s.left() + s.width()),
                        withinSpan(frame.top(), frame.height(), s.top(), s.top() + s.height())),
                 frame.size());
}

int twipsToPixelsX(double twips) {
    // lround rounds halves away from zero: 22.5 pixels becomes 23.
    return int(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
    return int(std::lround(twips / twipsPerPixelY()));
}
double pixelsToTwipsX(double px) {
    return px * twipsPerPixelX();
}
double pixelsToTwipsY(double px) {
    return px * twipsPerPixelY();
}

} // namespace platform
