#pragma once

#include <QRect>
#include <vector>

namespace platform {

// The screen in twips (1440 per inch), as the program measures windows. The screen is the primary monitor, wherever
// it stands in the desktop: its size, its corner and its centre are the primary's, in the desktop's coordinates,
// which are the ones a window's place is given in.
double twipsPerPixelX();
double twipsPerPixelY();
double screenWidthTwips();
double screenHeightTwips();
double screenLeftTwips();
double screenTopTwips();
// The most device pixels to a pixel of any screen: a picture drawn before it knows its window is drawn for it.
double screenPixelRatio();

// The monitors in pixels of the desktop: the primary's whole area, and every monitor's area, the primary's first.
QRect primaryScreenRect();
std::vector<QRect> screenRects();
// Tests stand in for the monitors: the primary's area and the other monitors'. An empty primary restores the real
// ones.
void setStandInScreens(const QRect& primary, const std::vector<QRect>& others = {});
// A stand-in primary of that size (in pixels) at the desktop's corner, alone; 0, 0 restores the real screens.
void setScreenSizeOverride(int widthPx, int heightPx);

// Where a window whose frame covers `frame` (in pixels) can be seen whole: where it is, when it is whole on any
// monitor; otherwise moved the least distance that puts it whole on the screen, and, where it is wider or taller than
// the screen, with its left or top edge on the screen's.
QRect wholeOnAScreen(const QRect& frame);

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double px);
double pixelsToTwipsY(double px);

} // namespace platform
