#pragma once

namespace platform {

// The coordinate system of a drawing surface: twips until a user scale is set, then the user's units
// stretched over the whole device. Device coordinates are pixels (or printer dots) from the top-left.
class SurfaceScale {
public:
    SurfaceScale(double deviceWidth, double deviceHeight, double twipsPerDot);

    // The device grew or shrank: twips keep their size, a user scale is stretched over the new size.
    void setDeviceSize(double deviceWidth, double deviceHeight);
    // Throws Invalid procedure call (5) for a scale without width or height.
    void set(double left, double top, double right, double bottom);
    void reset();
    bool isUser() const { return user_; }

    double left() const { return user_ ? left_ : 0.0; }
    double top() const { return user_ ? top_ : 0.0; }
    double width() const { return user_ ? width_ : deviceWidth_ * twipsPerDot_; }
    double height() const { return user_ ? height_ : deviceHeight_ * twipsPerDot_; }
    double twipsPerDot() const { return twipsPerDot_; }
    double deviceWidth() const { return deviceWidth_; }
    double deviceHeight() const { return deviceHeight_; }

    // Positions, user units to device.
    double toDeviceX(double x) const { return (x - left()) * deviceWidth_ / width(); }
    double toDeviceY(double y) const { return (y - top()) * deviceHeight_ / height(); }
    // Lengths, device to user units (text extents are measured on the device).
    // A device without area (a picture sized to nothing) measures nothing.
    double toUnitsX(double dots) const { return deviceWidth_ > 0 ? dots * width() / deviceWidth_ : 0.0; }
    double toUnitsY(double dots) const { return deviceHeight_ > 0 ? dots * height() / deviceHeight_ : 0.0; }

    // Inside the scale: from the left/top edge up to, not including, the right/bottom edge.
    bool contains(double x, double y) const;

private:
    double deviceWidth_;
    double deviceHeight_;
    double twipsPerDot_;
    bool user_ = false;
    double left_ = 0;
    double top_ = 0;
    double width_ = 1;
    double height_ = 1;
};

} // namespace platform
