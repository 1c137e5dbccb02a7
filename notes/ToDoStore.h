#pragma once

// The to-do list's file (formats/ToDoLine.h).

// Reads the file into the rows, fills and shows the to-do editor when ShowToDoForm asks for it, and
// refreshes the main window's to-do panel.
void ReadToDoList();
// Writes the editor's ten rows and confirms. Answers whether the file was written: after a failure the
// rows in memory and ToDoChanged are as they were, so the editor keeps its edits.
bool SaveToDoList();
