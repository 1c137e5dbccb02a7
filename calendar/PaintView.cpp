/*
 * Sends a view code of 1, 6 or 12 to its painter; any other code paints nothing.
 */
#include "calendar/CalendarState.h"
#include "calendar/Painters.h"

void PaintView(int view) {
    if (view == 1) {
        Show1MonthCalendar();
    } else if (view == 6) {
        Show6MonthCalendar();
    } else if (view == 12) {
        Show1YearCalendar();
    }
}

void RepaintCurrentView() {
    PaintView(CurrentView);
}
