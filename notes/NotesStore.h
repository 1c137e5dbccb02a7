#pragma once

#include "formats/NoteLine.h"
#include "platform/core/Dates.h"
#include <QString>
#include <cstdint>
#include <vector>

// The day notes of one year live in their year's file (formats/NoteLine.h). Two stores are kept: the year
// read last (this year's) and the year after the first month of a six-month view that crosses New Year.

// Loads the notes of SelectedDate's year into this year's store.
void ReadThisYearsNotes();
// Loads the notes of FirstYearShown + 1 into next year's store.
void ReadNextYearsNotes();
// Loads the notes of `year` into this year's store.
void ReadNotesOfYear(int year);
// Put the editor's text into the store under the open note's day and rewrite that year's file; "Notes
// Saved" once the file is written. With NoteIndexPreset set, this year's save only rewrites the store's
// year as the caller left it. A store whose file was not read whole writes nothing and reports the
// reader's error. Answer whether the file was written.
bool SaveThisYearsNotes();
bool SaveNextYearsNotes();

// Saves the editor's text as the note it was opened for, in the store of that note's year (read first
// when it holds another year), and reads the store back unless `reread` is false. Answers whether the
// file was written.
bool SaveOpenNote(bool reread);
// Reads back every store that a save did not read back (the program was closing, and then did not close).
void ReadNotesSavedUnread();
// The slot of a day's key among a store's notes, or -1.
int32_t NoteSlotOf(const std::vector<NoteRecord>& notes, const QString& key);
// Whether the note of a day belongs in next year's store: the six-month view crosses New Year and the
// day lies after it.
bool NoteInNextYearsStore(platform::Date day);

// The key "mm/dd/yy" and the cell key "MMCCRR" of a day: its month page, weekday column (Sunday 0) and
// week row in its year's date grid.
QString NoteKeyOf(platform::Date day);
QString NoteCellOf(platform::Date day);
