#include "notes/NotesOnViews.h"

#include "calendar/Overlays.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"

void ConnectNotes() {
    static const NoteListsSource lists{ThisYearsNotes.records, NextYearsNotes.records, NotesFormOpen};
    CalendarHooks& hooks = calendarHooks();
    hooks.notes = &lists;
    hooks.beforePaint = UnloadNotesEditor;
    hooks.readThisYearsNotes = ReadThisYearsNotes;
    hooks.openNote = DisplayThisNote;
}

void ReadNextYearsNotesOverlay(CalendarView&) {
    ReadNextYearsNotes();
}
