/*
 * Passes one marked day to the view's paintDay; on a boxed view, colour 0 turns into white with
 * TextColor set black.
 */
#include "markings/DayOverlay.h"

#include "markings/MarkingsState.h"

using namespace platform;

void PaintDayOverlay(CalendarView* view, int year, int monthIndex, int column, int row, int day, Color colour) {
    if (!view) return;
    if (view->boxesDays() && colour == 0) {
        colour = colors::White;
        TextColor = colors::Black;
    }
    view->paintDay(year, monthIndex, column, row, day, colour, TextColor);
}
