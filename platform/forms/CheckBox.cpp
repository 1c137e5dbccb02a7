#include "platform/forms/CheckBox.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : Control(new QCheckBox(caption, parent), name) {
    QObject::connect(box(), &QCheckBox::stateChanged, this, [this](int) { fire(Click); });
}

int CheckBox::Value() const {
    return box()->isChecked() ? 1 : 0;
}
void CheckBox::setValue(int value) {
    box()->setChecked(value != 0);
}
QString CheckBox::Caption() const {
    return box()->text();
}
void CheckBox::setCaption(const QString& text) {
    box()->setText(text);
}

namespace {
// Qt's own exclusive groups keep one button on for good; this one lets code turn the last one off.
class GroupRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {
        if (!isChecked()) setChecked(true);
    }
};
} // namespace

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : Control(new GroupRadioButton(caption, parent), name) {
    button()->setAutoExclusive(false);
    QObject::connect(button(), &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        if (QWidget* container = button()->parentWidget()) {
            for (auto* other : container->findChildren<GroupRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other != button()) other->setChecked(false);
        }
        fire(Click);
    });
}

bool OptionButton::Value() const {
    return button()->isChecked();
}
void OptionButton::setValue(bool on) {
    button()->setChecked(on);
}
QString OptionButton::Caption() const {
    return button()->text();
}
void OptionButton::setCaption(const QString& text) {
    button()->setText(text);
}

} // namespace platform
