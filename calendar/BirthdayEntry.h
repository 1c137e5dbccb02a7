#pragma once

#include "formats/BirthdayLine.h"
#include <QString>
#include <optional>

// One birthday as the program holds it: its line of the birthdays file, the record read from that line, and
// its cell key "MMCCRR" on the displayed year's sheet and on the following year's, as the views last placed
// it (empty where that year lacks the day, 29 February in a common year, or before it was placed). The views
// reach the birthdays through calendar/Overlays.h, the reminders keep them.
struct BirthdayEntry {
    QString Line;
    // None while the line is not read: the lines before one that stopped the reading, and the lines just
    // saved until they are read back.
    std::optional<BirthdayRecord> Record;
    QString ThisYearsCell;
    QString NextYearsCell;
};
