#pragma once

#include <QPixmap>

// The pictures of the main window's buttons and indicators, drawn by the program itself.
namespace ButtonPictures {

enum class State { Normal, Raised, Pressed };

// View buttons 0, 1 and 2 (one month, six months, a year).
QPixmap viewButton(int index, State state);
// Action buttons 0 (advance to the date) and 1 (notes); `noteExists` marks the notes button's third look.
QPixmap actionButton(int index, State state, bool noteExists = false);
QPixmap alertIndicator(bool pending);
QPixmap birthdayIndicator(bool pending);
QPixmap checkBox(bool ticked);
QPixmap helpButton();

} // namespace ButtonPictures
