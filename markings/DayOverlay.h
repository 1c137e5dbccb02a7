#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/PictureBox.h"
#include <vector>

// How the markings paint one day over what a view's painter drew: in the month view the day number itself
// takes the colour; in the six- and twelve-month views a filled box carries the number.

// The six-month view's pictures that show `month` (1-12) of `year`, found by their tags; none while that view
// is closed.
std::vector<platform::PictureBox*> SixMonthPicturesOf(int year, int month);

// A day box in cell (column, row) with the day number centred on it in textColour.
void PrintBoxedDay(platform::PictureBox& picture, int column, int row, int day, platform::Color box,
                   platform::Color textColour);
// A day number of the month view in colour: large and centred, or small in the corner with NumbersOffset.
void PrintMonthViewDay(platform::PictureBox& picture, int column, int row, int day, platform::Color colour);

// A marked day (mark, holiday) on a view: 1 the month view, for the shown month only and never over the
// template; 6 the six-month pictures of that year's month; 12 the year view's month. On a box, a colour of 0
// paints as an unmarked day (a white box with a black number); otherwise the number takes TextColor.
void PaintDayOverlay(int view, int year, int monthIndex, int column, int row, int day, platform::Color colour);
