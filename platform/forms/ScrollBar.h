#pragma once

#include "platform/forms/Control.h"
#include <QScrollBar>

namespace platform {

// A vertical scroll bar. Change fires whenever the value changes, by the person or by code.
class ScrollBar : public Control {
public:
    ScrollBar(QWidget* parent, const QString& name);
    int Min() const;
    int Max() const;
    int Value() const;
    int SmallChange() const;
    int LargeChange() const;
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);
    QScrollBar* scrollBar() const { return static_cast<QScrollBar*>(widget()); }
};

} // namespace platform
