/*
 * Keeps the two ordered lists of overlay painters in the registry and runs one year's list over a
 * view.
 */
#include "calendar/Overlays.h"

void AddOverlay(OverlayYear year, OverlayPainter painter) {
    auto& list = year == OverlayYear::Next ? calendarHooks().nextYearsOverlays : calendarHooks().thisYearsOverlays;
    list.push_back(painter);
}

void PaintOverlays(OverlayYear year, CalendarView& view) {
    auto& list = year == OverlayYear::Next ? calendarHooks().nextYearsOverlays : calendarHooks().thisYearsOverlays;
    for (const OverlayPainter paint : list)
        paint(view);
}
