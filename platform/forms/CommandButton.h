#pragma once

#include "platform/forms/Control.h"
#include <QPushButton>

namespace platform {

// A push button whose face colour can be set; the focused button takes Enter and Space as a click.
class CommandButton : public Control {
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const;
    void setCaption(const QString& text);
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
    // A person's click, as tests drive it.
    void click();

protected:
    bool clickOnRelease() const override { return false; }
};

} // namespace platform
