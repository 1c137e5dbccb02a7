#pragma once

#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include <QString>

// The date marks of a year: its grids in memory and its file "<yyyy>Marks.dat", one line per marked cell,
// "MM:CC:RR:colour" and "-note" when the mark has a note.

// Rewrite the displayed year's file from its grids (no marks: no file), or the following year's (the old
// file kept as "<yyyy>Marks.bak"; no marks: an empty file). False, after reporting, when nothing was
// written: the write failed, or the file last read holds lines that do not end the Windows way.
bool SaveThisYearsMarks();
bool SaveNextYearsMarks();
// Read a year's file into its grids and paint every mark on the open view; marks of hidden categories
// paint as unmarked days. The following year's marks paint on the six-month view only. A bad line is
// left out, and the first is reported, after the rest was read.
void ReadAndDisplayThisYearsMarks();
void ReadAndDisplayNextYearsMarks();
// The marks' overlay of the displayed year and of the following one, on the view painting them: read and
// painted as above.
void PaintThisYearsMarks(CalendarView& view);
void PaintNextYearsMarks(CalendarView& view);
// Repaint the current cell after a command changed it: on the current view, the year view, month view,
// six-month view.
void ReDrawCurrentCell();
void ReDrawDateMarks();
void ReDraw1MonthDateMarks();
void ReDraw6MonthDateMarks();
