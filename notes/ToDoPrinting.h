#pragma once

class FrmToDo;

// Prints the editor's ten rows as the window shows them, unsaved edits included, on one page of the
// current printer. A printer step that fails is skipped; nothing is reported.
void PrintToDoList(const FrmToDo& editor);
