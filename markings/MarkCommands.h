#pragma once

// The day markings' commands, which the main window's menus run. The cell commands act on the current cell
// (none in the template's month); a mark is written to its year's file at once.

// Marks the current day in the quick-mark colour.
void QuickMarkCurrentDay();
// Marks the current day in the category of the "Mark As" item `index` (slot MarkAsSlot(index)), then asks for
// its hover note. An item captioned "Birthday" or "Holiday", whichever slot it shows, opens that manager on the
// selected date instead.
void MarkCurrentDayAs(int index);
// Asks for the current day's hover note and keeps it with its mark.
void AttachHoverTextToCurrentDay();
// Clears the current day's mark. An unmarked day in the colour of the birthdays' or the holidays' slot is left
// to that manager.
void ClearCurrentDaysMark();
// Deletes the displayed year's marks file, after the question, and paints the year again.
void DeleteThisYearsMarks();
// Shows or hides the marker category of the menu item `index` and redisplays every category.
void ToggleMarkerCategory(int index);
// Every category shown or hidden at once. The boxes are set as one change, so that none of them redraws the
// view on its own; the view is repainted once at the end. A change of category always places the birthdays,
// shown or not, and the repaint leaves hidden ones where they were, so they are placed here.
void SetAllMarkerCategories(bool shown);
// Writes the marker table with the hidden categories marked, and reads it back.
void SaveMarkerSettings();
