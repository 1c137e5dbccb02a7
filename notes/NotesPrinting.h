#pragma once

class FrmNotes;

// Prints the editor's note under the heading of its day, line for line as the box wraps it.
void PrintNote(FrmNotes& editor);
