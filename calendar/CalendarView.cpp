/*
 * Finds a view by how many months it shows, so that painting by number and the current view go
 * through one lookup; an unknown number finds no view and paints nothing.
 */
#include "calendar/CalendarView.h"

#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"

const std::array<CalendarView*, 3>& allViews() {
    // Built once, on first use, in button order, from the objects the three view accessors return.
    static const std::array<CalendarView*, 3> views{&monthView(), &sixMonthView(), &yearView()};
    return views;
}

CalendarView* viewFor(int months) {
    for (CalendarView* v : allViews())
        if (v->months() == months) return v;
    return nullptr;
}

CalendarView* currentView() {
    return viewFor(CurrentView);
}

void PaintView(int view) {
    if (CalendarView* v = viewFor(view)) v->paint();
}

void RepaintCurrentView() {
    PaintView(CurrentView);
}
