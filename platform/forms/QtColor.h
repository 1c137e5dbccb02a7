#pragma once

#include "Surface.h"
#include <QColor>

namespace platform {

// The only place where the program's colours (red in the lowest byte) meet Qt's.
inline QColor toQColor(Color c) {
    return QColor(red(c), green(c), blue(c));
}
inline Color fromQRgb(QRgb v) {
    return rgb(qRed(v), qGreen(v), qBlue(v));
}
inline Color fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace platform
