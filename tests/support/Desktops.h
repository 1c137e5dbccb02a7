#pragma once

#include <QRect>
#include <vector>

// Desktops of two monitors, for the stand-in screens (platform::setStandInScreens): the primary at the desktop's
// corner, right of the other monitor and below it.
struct Desktop {
    const char* name;
    QRect primary;
    std::vector<QRect> others;
};
inline const std::vector<Desktop>& twoMonitorDesktops() {
    static const std::vector<Desktop> desktops{
        {"the primary at the desktop's corner", QRect(0, 0, 1280, 1024), {QRect(1280, 0, 1920, 1080)}},
        {"the primary right of another", QRect(1280, 0, 2560, 1440), {QRect(0, 0, 1280, 1024)}},
        {"the primary below another", QRect(0, 1080, 1280, 1024), {QRect(0, 0, 1920, 1080)}},
    };
    return desktops;
}
