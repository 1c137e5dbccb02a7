/*
 * Hands the calendar views the notes' record lists, the editor-open flag, and the notes' read,
 * unload and open functions through the shared hooks.
 */
#include "notes/NotesOnViews.h"

#include "calendar/Overlays.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"

void ConnectNotes() {
    CalendarHooks& hooks = calendarHooks();
    hooks.notes.emplace(NoteListsSource{ThisYearsNotes.records, NextYearsNotes.records, NotesFormOpen});
    hooks.unloadNotesEditor = UnloadNotesEditor;
    hooks.readThisYearsNotes = ReadThisYearsNotes;
    hooks.readNextYearsNotes = ReadNextYearsNotes;
    hooks.openNote = DisplayThisNote;
}
