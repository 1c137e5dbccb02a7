#pragma once

#include "formats/IconPlacementLine.h"
#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
}

// The icon list the month view edits: the template's in template mode, else the month's.
QString& CurrentIconTag(int index);
int16_t& CurrentIconCount();

// The first slot of the day that holds no icon, or -1 when all four are taken.
int FirstFreeIconSlot(int day);
// Marks the slot a control stands in free, and the control as standing nowhere.
void FreeIconControlSlot(int index);
// Puts a control in a slot of a cell of the month view: marks the slot taken and remembers the place.
void StandIconControl(int index, int day, int slot, int column, int row);
