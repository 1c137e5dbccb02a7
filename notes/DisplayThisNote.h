#pragma once

// Opens the notes editor on the note of SelectedDate (SetDateVariables has run for it). Unsaved edits of
// the note on display are offered for saving first.
void DisplayThisNote();

// The question about a changed note in the open editor: Yes saves it (read back unless `reread` is
// false), No drops the edits. Answers false for Cancel, and for a Yes whose save failed.
enum class NoteQuestion { NotAsked, Saved, Dropped, Cancelled, SaveFailed };
NoteQuestion AskToSaveOpenNote(bool reread);
