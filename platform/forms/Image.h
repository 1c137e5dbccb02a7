#pragma once

#include "platform/forms/Control.h"
#include <QLabel>
#include <QPixmap>

namespace platform {

// An image control: shows a picture, stretched to its size, and reports the mouse.
class Image : public Control {
public:
    Image(QWidget* parent, const QString& name);
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void setStretch(bool on);
    void setBorder(bool single);
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

private:
    QPixmap picture_;
};

// Two pictures are the same when their pixels are.
bool samePicture(const QPixmap& a, const QPixmap& b);

} // namespace platform
