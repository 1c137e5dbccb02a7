#pragma once

#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include <QString>

// The birthdays as the views meet them through calendar/Overlays.h.

// Puts the birthday list where the views' lists find it.
void ConnectBirthdays();
// The birthdays' overlay of the displayed year and of the following one: placed and painted, unless the
// category is hidden.
void PaintThisYearsBirthdays(CalendarView& view);
void PaintNextYearsBirthdays(CalendarView& view);
// A hover's "Birthday: " and the names of the day's birthdays, in the list's order; false when the day has
// none shown.
bool BirthdayDayText(QString& text, bool nextYear, const SheetCell& cell);
