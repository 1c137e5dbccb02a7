#pragma once

#include "platform/forms/Screen.h"
#include <QPixmap>

// The pictures of the main window's buttons and indicators, drawn by the program itself for a screen of
// `ratio` device pixels to the picture's pixel: the same size on the screen at any ratio, and as fine as it.
namespace ButtonPictures {

enum class State { Normal, Raised, Pressed };

// View buttons 0, 1 and 2 (one month, six months, a year).
QPixmap viewButton(int index, State state, double ratio = platform::screenPixelRatio());
// Action buttons 0 (advance to the date) and 1 (notes); `noteExists` marks the notes button's third look.
QPixmap actionButton(int index, State state, bool noteExists = false, double ratio = platform::screenPixelRatio());
QPixmap alertIndicator(bool pending, double ratio = platform::screenPixelRatio());
QPixmap birthdayIndicator(bool pending, double ratio = platform::screenPixelRatio());
QPixmap checkBox(bool ticked, double ratio = platform::screenPixelRatio());
QPixmap helpButton(double ratio = platform::screenPixelRatio());

} // namespace ButtonPictures
