#pragma once

#include <QChar>

namespace platform {
class TextBox;
}

// A character that a file's line uses to part its fields can never stand in a field: typed or pasted into
// the field's box, it is taken out again at once, the caret staying after the characters before it.
// Answers whether the box held any; the box's Change then runs again on the text without it.
bool TakeOutCharacter(platform::TextBox& box, QChar c);
