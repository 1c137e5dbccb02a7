#pragma once

#include "calendar/CalendarView.h"

// The day notes as the views meet them through calendar/Overlays.h.

// Puts the notes' lists and the views' note hooks (the editor's question before a paint, this year's read,
// opening a day's note) where the views find them.
void ConnectNotes();
// The last of the following year's overlays: that year's notes read into its store and sheet.
void ReadNextYearsNotesOverlay(CalendarView& view);
