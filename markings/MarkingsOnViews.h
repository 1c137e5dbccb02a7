#pragma once

#include "calendar/CalendarView.h"

// The markings as the views meet them through calendar/Overlays.h: the marks' and holidays' lists, and the
// month view's icons.

// Puts the markings' sources and the month view's icon hooks where the views find them.
void ConnectMarkings();
// The month icons' overlay, on a view that carries icons: the month's icons or the template's, as its
// files decide, and the main window's template label and icon commands with them.
void PaintMonthIcons(CalendarView& view);
