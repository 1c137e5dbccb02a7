#pragma once

#include "platform/forms/PictureBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The mouse of a person over a month picture, at points given in the picture's 7 x 6.75 user scale.
namespace picture_mouse {

inline QPoint pixelOf(const platform::PictureBox& picture, double x, double y) {
    return picture.toPixel(x, y);
}

inline void pressAt(platform::PictureBox& picture, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = pixelOf(picture, x, y);
    QTest::mousePress(picture.widget(), button, Qt::NoModifier, at);
    QTest::mouseRelease(picture.widget(), button, Qt::NoModifier, at);
}

// A double-click as the window system delivers it: a click, then the second press as the double-click.
inline void doubleClickAt(platform::PictureBox& picture, double x, double y) {
    const QPoint at = pixelOf(picture, x, y);
    QTest::mouseClick(picture.widget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(picture.widget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(picture.widget(), Qt::LeftButton, Qt::NoModifier, at);
}

inline void moveTo(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline void moveTo(platform::PictureBox& picture, double x, double y) {
    moveTo(picture.widget(), pixelOf(picture, x, y));
}

// The point a handler receives for a press or move aimed at (x, y): the pixel's own place in the scale.
inline QPointF deliveredAt(const platform::PictureBox& picture, double x, double y) {
    return picture.toEventUnits(QPointF(pixelOf(picture, x, y)));
}

} // namespace picture_mouse
