#include "PixelFrame.h"

#include <algorithm>
#include <cmath>

namespace platform {

void fillPixelFrame(QPainter& painter, const QRect& r, const QColor& colour) {
    bool invertible = false;
    const QTransform toDevice = painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible || toDevice.type() > QTransform::TxScale) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
        return;
    }
    // In device pixels, from the ones the rectangle's edges fall on (rounded, as a fill rounds them): each edge
    // the ratio rounded wide, where the pixels at a ratio that is not whole are one device pixel wide here and
    // two there.
    const QRectF device = toDevice.mapRect(QRectF(r));
    const int left = qRound(device.left()), top = qRound(device.top());
    const int right = qRound(device.right()), bottom = qRound(device.bottom());
    const int width = std::max(1, int(std::lround(std::abs(toDevice.m11()))));
    const int height = std::max(1, int(std::lround(std::abs(toDevice.m22()))));
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(fromDevice.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2))), colour);
    };
    fill(left, top, right, top + height);
    fill(left, bottom - height, right, bottom);
    fill(left, top, left + width, bottom);
    fill(right - width, top, right, bottom);
}

} // namespace platform
