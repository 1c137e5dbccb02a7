#pragma once

// The month icons' and the month template's commands, which the main window's menus run.

// Opens the template of the displayed year in the month view, with the icon palette and the instructions.
void CreateMonthTemplate();
// Saves the template; a month's own unsaved icons are asked about first.
void SaveMonthTemplate();
// Shows the icon palette, in the month view only.
void ShowIconPaletteOnMonth();
// Removes the icon last pressed on the month shown now.
void RemovePressedIcon();
// Removes every icon of the month, after the question.
void RemoveAllMonthIcons();
