#include "platform/forms/CheckBox.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : Control(new QCheckBox(caption, parent), name) {
    QObject::connect(box(), &QCheckBox::stateChanged, this, [this](int) {
        if (!settingValue_) fire(Click);
    });
}

int CheckBox::Value() const {
    return box()->isChecked() ? 1 : 0;
}
// Qt's code does not unwind: the Click raised by code runs once Qt has made the change, so that its error
// reaches the code that set the value without passing through Qt.
void CheckBox::setValue(int value) {
    const bool on = value != 0;
    if (box()->isChecked() == on) return;
    settingValue_ = true;
    box()->setChecked(on);
    settingValue_ = false;
    fire(Click);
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
        if (!settingValue_) fire(Click);
    });
}

bool OptionButton::Value() const {
    return button()->isChecked();
}
// As a check box's: the Click raised by code runs after Qt's change, the others of the group turned off.
void OptionButton::setValue(bool on) {
    if (button()->isChecked() == on) return;
    settingValue_ = true;
    button()->setChecked(on);
    settingValue_ = false;
    if (on) fire(Click);
}
QString OptionButton::Caption() const {
    return button()->text();
}
void OptionButton::setCaption(const QString& text) {
    button()->setText(text);
}

} // namespace platform
