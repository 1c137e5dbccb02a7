#include "SurfaceScale.h"

#include "platform/core/RuntimeError.h"

namespace platform {

SurfaceScale::SurfaceScale(double deviceWidth, double deviceHeight, double twipsPerDot)
    : deviceWidth_(deviceWidth), deviceHeight_(deviceHeight), twipsPerDot_(twipsPerDot) {}

void SurfaceScale::setDeviceSize(double deviceWidth, double deviceHeight) {
    deviceWidth_ = deviceWidth;
    deviceHeight_ = deviceHeight;
}

void SurfaceScale::set(double left, double top, double right, double bottom) {
    if (right == left || bottom == top) platform::raise(err::InvalidProcedureCall);
    user_ = true;
    left_ = left;
    top_ = top;
    width_ = right - left;
    height_ = bottom - top;
}

void SurfaceScale::reset() {
    user_ = false;
}

bool SurfaceScale::contains(double x, double y) const {
    // A scale may run right to left or bottom to top; measure from the left/top edge along its direction.
    const double u = (x - left()) / width();
    const double v = (y - top()) / height();
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

} // namespace platform
