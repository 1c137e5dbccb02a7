#include "notes/NotesEditorBox.h"

// The editor's txtNotes joins here.
platform::TextBox* NotesEditorBox() { return nullptr; }
