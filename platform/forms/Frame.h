#pragma once

#include "platform/forms/Control.h"
#include <QGroupBox>

namespace platform {

// A captioned frame that holds other controls.
class Frame : public Control {
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const;
    void setCaption(const QString& text);
    QGroupBox* box() const { return static_cast<QGroupBox*>(widget()); }
};

} // namespace platform
