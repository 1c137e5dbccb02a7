#pragma once

class FrmMonth;

// Icons dropped onto the days of the month view, and the presses and drags of the icons placed there; the
// month view hands them over through its hooks.

// An icon from the palette, or one moved on the month, lands at a point of the month picture.
void DropOnMonth(FrmMonth& view, double x, double y);
// A press on icon control `index`: the left button arms a move, the right one pops up the date menu.
void PressIcon(FrmMonth& view, int index, int button);
// The pointer moves over icon control `index`; with the left button down after a press it drags the icon.
void DragIcon(FrmMonth& view, int index, int button);
void ReleaseIcon(FrmMonth& view);
