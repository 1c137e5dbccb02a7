#pragma once

namespace platform {
class TextBox;
}

// The notes editor's text box, which the frequent-terms window writes terms into; none while no editor
// is built into the program.
platform::TextBox* NotesEditorBox();
