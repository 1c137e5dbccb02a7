#include "platform/forms/CommandButton.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : Control(new QPushButton(parent), name) {
    button()->setAutoDefault(false);
    button()->setText(caption);
    QObject::connect(button(), &QPushButton::clicked, this, [this] { fire(Click); });
}

QString CommandButton::Caption() const { return button()->text(); }
void CommandButton::setCaption(const QString& text) { button()->setText(text); }
void CommandButton::click() { button()->click(); }

} // namespace platform
