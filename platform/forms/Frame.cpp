/*
 * Wraps a Qt group box as a control whose caption is the box's title, read and written through it.
 */
#include "platform/forms/Frame.h"

namespace platform {

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : Control(new QGroupBox(parent), name) {
    setCaption(caption);
}

QString Frame::Caption() const {
    return box()->title();
}
void Frame::setCaption(const QString& text) {
    box()->setTitle(text);
}

} // namespace platform
