#include "notes/NotesEditorBox.h"

#include "notes/FrmNotes.h"
#include "notes/NotesState.h"

platform::TextBox* NotesEditorBox() {
    // Only an open editor takes terms; asking must not load it.
    FrmNotes* editor = frmNotesIfLoaded();
    return NotesFormOpen && editor ? editor->txtNotes : nullptr;
}
