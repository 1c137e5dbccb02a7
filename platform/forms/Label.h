#pragma once

#include "platform/forms/Control.h"
#include <QLabel>

namespace platform {

class Label : public Control {
public:
    Label(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const;
    void setCaption(const QString& text);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setAlignment(Qt::Alignment a);
    void setBorder(bool single);
    // A caption too long for one line breaks between words.
    void setWordWrap(bool on);
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

private:
    bool autoSize_ = false;
};

} // namespace platform
