#pragma once

#include "calendar/CalendarView.h"
#include "calendar/Frm6Months.h"
#include "calendar/MonthPictureDrawing.h"

// How the markings paint one day over what a view's painter drew (the view's own paintDay), with the marked
// colours' rule for boxes.

// A marked day (mark, holiday) on a view, none when there is no view: the month view paints only its shown
// month and never over the template; the six-month view the pictures of that year's month; the year view
// its month. On a box, a colour of 0 paints as an unmarked day (a white box with a black number); otherwise
// the number takes TextColor.
void PaintDayOverlay(CalendarView* view, int year, int monthIndex, int column, int row, int day,
                     platform::Color colour);
