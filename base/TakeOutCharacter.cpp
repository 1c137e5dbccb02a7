/*
 * Removes every copy of a character from a text box and keeps the caret after the same remaining
 * characters.
 */
#include "base/TakeOutCharacter.h"

#include "platform/forms/TextBox.h"

bool TakeOutCharacter(platform::TextBox& box, QChar c) {
    const QString text = box.Text();
    if (!text.contains(c)) return false;
    const int at = box.SelStart();
    const int before = int(text.left(at).count(c));
    QString clean = text;
    clean.remove(c);
    box.setText(clean);
    // Caret 3 in "a,bc" has one comma before it, so the caret moves to 2.
    box.setSelStart(at - before);
    return true;
}
