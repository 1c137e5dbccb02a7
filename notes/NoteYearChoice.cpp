/*
 * Fills and reads the month and year boxes shared by the notes list and the search, and opens a
 * note picked from such a list. Month names come from formatting the first of each month of 2008
 * as "mmmm", and reading compares the box text case-blind against that same formatting, so both
 * sides always agree. A bad month or year shows "Invalid Date" and yields nothing. Opening sets
 * SelectedDate, refreshes the date variables, makes the this-year store hold the listed year, then
 * finds the note's key before displaying it.
 */
#include "notes/NoteYearChoice.h"

#include "base/DateTexts.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "notes/DisplayThisNote.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ListBox.h"

#include <algorithm>

using namespace platform;

namespace {
const QString AllMonths = QStringLiteral("All Months");
} // namespace

void LoadNoteYearBoxes(ComboBox& month, ComboBox& year) {
    month.Clear();
    month.AddItem(AllMonths);
    for (int m = 1; m <= 12; ++m)
        month.AddItem(formatDate(dateSerial(2008, m, 1), QStringLiteral("mmmm")));
    year.Clear();
    // The last year listed is at least 2020: with the clock in 2025 the list runs 2008 to 2035.
    const int last = std::max(2020, platform::year(now()) + 10);
    for (int y = 2008; y <= last; ++y)
        year.AddItem(QString::number(y));
    month.setText(AllMonths);
    year.setText(QString::number(platform::year(now())));
}

std::optional<NoteYearChoice> ReadNoteYearBoxes(const ComboBox& month, const ComboBox& year) {
    NoteYearChoice choice;
    const QString m = month.Text();
    if (m != AllMonths) {
        // The loop also stops at the first name that matches.
        for (int k = 1; k <= 12 && choice.month == 0; ++k)
            if (m.trimmed().compare(formatDate(dateSerial(2008, k, 1), QStringLiteral("mmmm")), Qt::CaseInsensitive) ==
                0)
                choice.month = k;
    }
    const QString y = year.Text().trimmed();
    bool number = false;
    choice.year = y.toInt(&number);
    // The year must be exactly four digits and at least 100: "0099" parses as 99 and is refused,
    // and "-999" fails the digit test.
    const bool yearOk = number && y.size() == 4 &&
                        std::all_of(y.begin(), y.end(), [](QChar c) { return c.isDigit(); }) && choice.year >= 100;
    // The test against "All Months" is case-sensitive, so "all months" goes through the name loop,
    // matches no month and is refused.
    if ((m != AllMonths && choice.month == 0) || !yearOk) {
        MsgBox(QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    return choice;
}

bool KeyInChoice(const QString& key, const NoteYearChoice& choice) {
    // The first two characters of the key are the month: "03/15/24" lies in month 3.
    return choice.month == 0 || key.left(2).toInt() == choice.month;
}

int NoteKeyIndex(const QString& key) {
    const std::vector<QString>& keys = ThisYearsNotes.keys;
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : int(found - keys.begin());
}

void ReadChosenYear(int year) {
    // SelectedDate is set first because the read takes its year from SelectedDate.
    SelectedDate = dateSerial(year, 1, 1);
    SetDateVariables();
    ReadThisYearsNotes();
}

void OpenListedNote(const QString& listed, int year, bool highlight) {
    try {
        // The listed date belongs to the listed year.
        SelectedDate = cDateInYear(listed, year);
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Couldn't find note to open."));
        return;
    }
    SetDateVariables();
    // A view painted since the list was filled may have put its own year into the store.
    if (ThisYearsNotes.year != year) ReadNotesOfYear(year);
    // A key not in the store's key list gives -1, meaning the year has no note for that day.
    const int i = NoteKeyIndex(ReverseDate(listed, true));
    if (i < 0) {
        MsgBox(QStringLiteral("Couldn't find note to open."));
        return;
    }
    NoteIndex = i;
    if (highlight) SearchHighlight = true;
    DisplayThisNote();
}
