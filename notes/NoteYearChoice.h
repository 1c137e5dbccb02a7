#pragma once

#include <QString>
#include <optional>

namespace platform {
class ComboBox;
}

// The month and year boxes of the notes list and the search, and what they name.
struct NoteYearChoice {
    int year = 0;
    int month = 0; // 0 for "All Months"
};

// "All Months" and the twelve month names; the years from 2008 to ten years from now; set to all months
// of the current year.
void LoadNoteYearBoxes(platform::ComboBox& month, platform::ComboBox& year);
// What the two boxes name, or nothing (after "Invalid Date") when either names none.
std::optional<NoteYearChoice> ReadNoteYearBoxes(const platform::ComboBox& month, const platform::ComboBox& year);
// Whether a key "mm/dd/yy" lies in the chosen month.
bool KeyInChoice(const QString& key, const NoteYearChoice& choice);
// The position of a key in this year's key list, or -1.
int NoteKeyIndex(const QString& key);
// Opens the note of a listed date "dd/mm/yy" of `year` ("Couldn't find note to open." when the year's
// store has none), the search phrase highlighted when `highlight` is set.
void OpenListedNote(const QString& listed, int year, bool highlight);
// Makes the this-year store hold the year and SelectedDate its 1 January.
void ReadChosenYear(int year);
