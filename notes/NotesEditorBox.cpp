#include "notes/NotesEditorBox.h"

// The notes editor's side of the frequent terms, once the editor is built into the program:
// - its load (after it places the terms window's rectangle) and its maximising resize show frmFUT when
//   UserPrefs.ShowFUT holds and the window is not loaded: frmFUT showing from the editor joins here.
// - its Form_KeyDown, only while FUTFormShown: F2 ListFUTFiles and F3 LoadNextFUTFile join here.
// - its Form_Unload unloads a loaded frmFUT: that unload joins here.
// - its mnuPrefFut_Click shows frmPref: that command joins here.
// - txtNotes's KeyDown, KeyUp and DragDrop call txtNotes_KeyDown, txtNotes_KeyUp and txtNotes_DragDrop
//   (notes/TermCompletion.h) on txtNotes: those handlers join here.

// The editor's txtNotes joins here.
platform::TextBox* NotesEditorBox() { return nullptr; }
