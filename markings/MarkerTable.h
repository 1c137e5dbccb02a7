#pragma once

#include "base/MarkerPalette.h"

// The marker table's file (formats/MarkerLine.h).

// Reads the table and spreads it to the menus and both marker editors (loading them unseen): captions,
// colours and, from the "*" marks, the hidden flags with their menu ticks.
void ReadMarkerColors();
// The colour editor's own read: the captions and colours only. Hidden flags, ticks and boxes stay as the
// person has set them this run.
void ReadMarkerColorsForColorEditor();
// Writes the table from the colour editor's labels, with "*" on the hidden categories only while
// SaveHiddenMarkers is set, and confirms. False, after reporting, when nothing was written: the write
// failed, or the table was not read (the labels then hold no table, and the file stays as it is).
bool SaveMarkerColors();
// Whether a save may write the table now; reports the reader's error under SaveMarkerColors when not.
bool MayWriteMarkerColors();

// The captions the category menus carry before the table is read.
extern const char* const DesignMarkerCaptions[MarkerSlotCount];
