/*
 * A plain-text label whose caption is the Qt label's text; while auto size is on, the label is
 * resized to fit each new caption, and turning it on resizes it at once.
 */
#include "platform/forms/Label.h"

namespace platform {

Label::Label(QWidget* parent, const QString& name, const QString& caption) : Control(new QLabel(parent), name) {
    // Plain text, so a caption is shown as written and never read as markup.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

QString Label::Caption() const {
    return label()->text();
}

void Label::setCaption(const QString& text) {
    label()->setText(text);
    if (autoSize_) label()->adjustSize();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) label()->adjustSize();
}

void Label::setAlignment(Qt::Alignment a) {
    label()->setAlignment(a);
}

void Label::setBorder(bool single) {
    label()->setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::setWordWrap(bool on) {
    label()->setWordWrap(on);
}
// Any frame shape other than none counts as a border.
bool Label::Border() const {
    return label()->frameShape() != QFrame::NoFrame;
}

} // namespace platform
