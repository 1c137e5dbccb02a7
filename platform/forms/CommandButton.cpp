#include "platform/forms/CommandButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace platform {

namespace {
// The push button of the program's buttons.
class Button : public QPushButton {
public:
    explicit Button(QWidget* parent) : QPushButton(parent) {}

protected:
    // Enter on the focused button clicks it, in every window, as Space does; a key held down clicks once.
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!enter || (e->modifiers() & ~Qt::KeypadModifier)) {
            QPushButton::keyPressEvent(e);
            return;
        }
        e->accept();
        if (!e->isAutoRepeat()) click();
    }
    // A button given a back colour (its background filled, as the layer does for every control given one)
    // shows a flat face of exactly that colour inside its raised or pressed frame: the style's gradient
    // would turn pure red salmon.
    void paintEvent(QPaintEvent* e) override {
        if (!autoFillBackground()) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QColor face = palette().color(QPalette::Button);
        const bool sunken = isDown() || isChecked();
        p.fillRect(rect(), face);
        qDrawWinButton(&p, rect(), palette(), sunken, nullptr);
        QStyleOptionButton label;
        initStyleOption(&label);
        label.rect = rect().adjusted(2, 2, -2, -2);
        if (sunken) label.rect.translate(1, 1);
        style()->drawControl(QStyle::CE_PushButtonLabel, &label, &p, this);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            focus.backgroundColor = face;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};
} // namespace

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : Control(new Button(parent), name) {
    button()->setAutoDefault(false);
    button()->setText(caption);
    QObject::connect(button(), &QPushButton::clicked, this, [this] { fire(Click); });
}

QString CommandButton::Caption() const {
    return button()->text();
}
void CommandButton::setCaption(const QString& text) {
    button()->setText(text);
}
void CommandButton::click() {
    button()->click();
}

} // namespace platform
