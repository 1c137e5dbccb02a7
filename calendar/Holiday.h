#pragma once

#include <QString>

// One holiday of a year as the program holds it: its "dd/mm/yy" date and name as read from the year's file
// (formats/HolidayLine.h), and its cell key "MMCCRR" on that year's sheet (empty where no day of the sheet has
// the date). A line that could not be split, and every line after it, is held by its whole text as the name,
// with no date and no cell. The views reach the holidays through calendar/Overlays.h, the markings keep them.
struct Holiday {
    QString Date;
    QString Name;
    QString Cell;
};
