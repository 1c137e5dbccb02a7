#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
}

// One line of an icon file, and the tag of a placed icon: "DD:0S Index:PP" (day of the month less one, the
// slot of the day, the palette slot).
struct IconPlacement {
    int day = 0;
    int slot = 0;
    int palette = 0;
};

// Reads a placement. A day, slot or palette index that is not a number is a type mismatch (13); a slot
// outside 0-3 or a palette index outside 0-95 is out of range (9). Any day index passes: a day the month
// lacks places nothing.
IconPlacement ReadIconPlacement(const QString& line);
QString IconPlacementText(int day, int slot, int palette);

// The icon list the month view edits: the template's in template mode, else the month's.
QString& CurrentIconTag(int index);
int16_t& CurrentIconCount();

// The first slot of the day that holds no icon, or -1 when all four are taken.
int FirstFreeIconSlot(int day);
// Marks the slot a control stands in free, and the control as standing nowhere.
void FreeIconControlSlot(int index);
// Puts a control in a slot of a cell of the month view: marks the slot taken and remembers the place.
void StandIconControl(int index, int day, int slot, int column, int row);
