#pragma once

#include <QString>

// One line of a month's icon file or of the template (formats/MonthIconFiles.h), and the tag of a placed
// icon: "DD:0S Index:PP" (day of the month less one, the slot of the day, the palette slot).
struct IconPlacement {
    int day = 0;
    int slot = 0;
    int palette = 0;
};

// A day, slot or palette index that is not a number is a type mismatch (13); a slot outside 0-3 or a
// palette index outside 0-95 is out of range (9). Any day index passes: a day the month lacks places
// nothing.
IconPlacement ParseIconPlacementLine(const QString& line);
QString FormatIconPlacementLine(const IconPlacement& placement);
