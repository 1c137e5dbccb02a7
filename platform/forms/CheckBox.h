#pragma once

#include "platform/forms/Control.h"
#include <QCheckBox>
#include <QRadioButton>

namespace platform {

// A check box; setting its value from code raises Click, as a person's click does.
class CheckBox : public Control {
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    int Value() const; // 0 unticked, 1 ticked
    void setValue(int value);
    QString Caption() const;
    void setCaption(const QString& text);
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

protected:
    bool clickOnRelease() const override { return false; }

private:
    bool settingValue_ = false;
};

// An option button. The option buttons of one container form a group in which at most one is on: turning
// one on turns the others off, and a person's click never turns one off. Code may turn every one of them
// off. Choosing one from code raises Click, as a person's click does.
class OptionButton : public Control {
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = QString());
    bool Value() const;
    void setValue(bool on);
    QString Caption() const;
    void setCaption(const QString& text);
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }

protected:
    bool clickOnRelease() const override { return false; }

private:
    bool settingValue_ = false;
};

} // namespace platform
