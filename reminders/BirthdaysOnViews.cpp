/*
 * Connects the birthday list to the calendar views. The paint hooks place and paint birthdays only
 * while the birthday marker is shown, and BirthdayDayText reads the displayed or following year's
 * cell keys.
 */
#include "reminders/BirthdaysOnViews.h"

#include "base/MarkerPalette.h"
#include "calendar/DateGrid.h"
#include "calendar/Overlays.h"
#include "reminders/BirthdayMarks.h"
#include "reminders/RemindersState.h"

void ConnectBirthdays() {
    calendarHooks().birthdays.emplace(BirthdayListSource{BirthdayRecords});
}

void PaintThisYearsBirthdays(CalendarView&) {
    if (!MarkerHidden[BirthdaySlot]) ReadAndMarkBirthdays();
}

void PaintNextYearsBirthdays(CalendarView&) {
    if (!MarkerHidden[BirthdaySlot]) ReadAndMarkNextYearsBirthdays();
}

// Returns true whenever the cell's flag is set, even when no record's key names the cell. The
// first name adds ": " after a Birthdays category text, "Birthday: " to empty text and ",
// Birthday: " to other text.
bool BirthdayDayText(QString& text, bool nextYear, const SheetCell& cell) {
    if (MarkerHidden[BirthdaySlot] || !At(SheetOf(nextYear).birthdayFlags, cell)) return false;
    bool first = true;
    for (const BirthdayEntry& b : BirthdayRecords) {
        if (!b.Record || !KeyNamesCell(nextYear ? b.NextYearsCell : b.ThisYearsCell, cell.month, cell.column, cell.row))
            continue;
        if (!first)
            text += QStringLiteral(", ");
        else if (KeptCategoryNamed(text) == KeptCategory::Birthdays)
            text += QStringLiteral(": ");
        else if (text.isEmpty())
            text = QStringLiteral("Birthday: ");
        else
            text += QStringLiteral(", Birthday: ");
        text += b.Record->Name;
        first = false;
    }
    return true;
}
