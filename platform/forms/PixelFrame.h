#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

// The outline of a rectangle one pixel wide, its four edges filled: the pixels of the rectangle's border and
// no others, at any whole device pixel ratio, and at any other the device pixels along its edges, as many as
// the ratio rounded. (A pen's outline reaches a pixel past the right and bottom, and above a ratio of one
// stands half a pixel off the edges.)
void fillPixelFrame(QPainter& painter, const QRect& r, const QColor& colour);

} // namespace platform
