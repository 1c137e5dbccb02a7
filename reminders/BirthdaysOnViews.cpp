#include "reminders/BirthdaysOnViews.h"

#include "base/MarkerPalette.h"
#include "calendar/DateGrid.h"
#include "calendar/Overlays.h"
#include "reminders/BirthdayMarks.h"
#include "reminders/RemindersState.h"

#include <algorithm>

void ConnectBirthdays() {
    static const BirthdayListSource source{BirthdayRecords, BirthdayCount, ThisYearsBirthdayCells};
    calendarHooks().birthdays.emplace(source);
}

void PaintThisYearsBirthdays(CalendarView&) {
    if (!MarkerHidden[BirthdaySlot]) ReadAndMarkBirthdays();
}

void PaintNextYearsBirthdays(CalendarView&) {
    if (!MarkerHidden[BirthdaySlot]) ReadAndMarkNextYearsBirthdays();
}

bool BirthdayDayText(QString& text, bool nextYear, const SheetCell& cell) {
    if (MarkerHidden[BirthdaySlot] || !At(SheetOf(nextYear).birthdayFlags, cell)) return false;
    const std::vector<QString>& cells = nextYear ? NextYearsBirthdayCells : ThisYearsBirthdayCells;
    const size_t count = std::min({size_t(std::max(BirthdayCount, 0)), BirthdayRecords.size(), cells.size()});
    bool first = true;
    for (size_t i = 0; i < count; ++i) {
        if (!KeyNamesCell(cells[i], cell.month, cell.column, cell.row)) continue;
        if (!first)
            text += QStringLiteral(", ");
        else if (KeptCategoryNamed(text) == KeptCategory::Birthdays)
            text += QStringLiteral(": ");
        else if (text.isEmpty())
            text = QStringLiteral("Birthday: ");
        else
            text += QStringLiteral(", Birthday: ");
        text += BirthdayRecords[i].Name;
        first = false;
    }
    return true;
}
