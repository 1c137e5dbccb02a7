#pragma once

// The day notes as the views meet them through calendar/Overlays.h.

// Puts the notes' lists and the views' note hooks (the editor unloaded after its question before a paint,
// this year's and next year's reads, opening a day's note) where the views find them.
void ConnectNotes();
