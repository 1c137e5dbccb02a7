#pragma once

// The marker table's file, "Marker Colors.dat": one "caption:colour" line per category, "*" at the end of a
// hidden one.

// Reads the table and spreads it to the menus and both marker editors (loading them unseen): captions,
// colours and, from the "*" marks, the hidden flags with their menu ticks.
void ReadMarkerColors();
// The colour editor's own read: the captions and colours only. Hidden flags, ticks and boxes stay as the
// person has set them this run.
void ReadMarkerColorsForColorEditor();
// Writes the table from the colour editor's labels, with "*" on the hidden categories only while
// SaveHiddenMarkers is set, and confirms.
void SaveMarkerColors();

// The captions the category menus carry before the table is read.
extern const char* const DesignMarkerCaptions[14];
