#pragma once

// The three view painters. Each rebuilds the year model, paints its view in full, lays the overlays of
// calendar/Overlays.h over it and brings the main window's caption, view buttons and menus into line with it.
void Show1MonthCalendar();
void Show6MonthCalendar();
void Show1YearCalendar();
