#pragma once

namespace platform {
class TextBox;
}

// The notes editor's text box, which the frequent-terms window writes terms into; none while the editor is
// not open.
platform::TextBox* NotesEditorBox();
