#include "platform/forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {
int overrideW = 0;
int overrideH = 0;

double dpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
double dpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double twipsPerPixelX() {
    return 1440.0 / dpiX();
}
double twipsPerPixelY() {
    return 1440.0 / dpiY();
}

double screenWidthTwips() {
    if (overrideW > 0) return overrideW * twipsPerPixelX();
    QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().width() : 1024) * twipsPerPixelX();
}

double screenHeightTwips() {
    if (overrideH > 0) return overrideH * twipsPerPixelY();
    QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * twipsPerPixelY();
}

double screenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

void setScreenSizeOverride(int widthPx, int heightPx) {
    overrideW = widthPx;
    overrideH = heightPx;
}

int twipsToPixelsX(double twips) {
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
