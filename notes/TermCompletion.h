#pragma once

#include <QString>

namespace platform {
class Control;
class TextBox;
} // namespace platform

// Completion of the word being typed in a note from the current list of terms, on the note's text box.

// Before the box handles a key: accepts or drops the term offered.
void txtNotes_KeyDown(platform::TextBox& box, int& keyCode, int shift);
// After the box has handled a key: finds the typed word and offers the first term that begins with it.
void txtNotes_KeyUp(platform::TextBox& box, int& keyCode, int shift);
// A term dragged from the terms window lands at the end of the note.
void txtNotes_DragDrop(platform::TextBox& box, platform::Control& source);

// Puts a term sent from the terms window at the end of the note, a blank after it.
void SendTermToNote(platform::TextBox& box, const QString& term);

// The first letter of every word upper case, every other letter lower case.
QString ProperCase(const QString& text);
