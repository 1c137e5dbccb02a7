#pragma once

namespace platform {

// The screen in twips (1440 per inch), as the program measures windows.
double twipsPerPixelX();
double twipsPerPixelY();
double screenWidthTwips();
double screenHeightTwips();
// The most device pixels to a pixel of any screen: a picture drawn before it knows its window is drawn for it.
double screenPixelRatio();
// Tests pretend to another screen size (in pixels); 0, 0 restores the real one.
void setScreenSizeOverride(int widthPx, int heightPx);

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double px);
double pixelsToTwipsY(double px);

} // namespace platform
