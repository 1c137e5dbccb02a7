#include "calendar/Overlays.h"

void AddOverlay(OverlayYear year, OverlayPainter painter) {
    auto& list = year == OverlayYear::Next ? calendarHooks().nextYearsOverlays : calendarHooks().thisYearsOverlays;
    list.push_back(std::move(painter));
}

void PaintOverlays(OverlayYear year, CalendarView& view) {
    const bool next = year == OverlayYear::Next;
    auto& list = next ? calendarHooks().nextYearsOverlays : calendarHooks().thisYearsOverlays;
    for (const OverlayPainter& paint : list)
        paint(view, SheetOf(next));
}
