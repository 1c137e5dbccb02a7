/*
 * Wraps a vertical QScrollBar as a Control, passing each property straight to Qt's matching one:
 * SmallChange is singleStep and LargeChange is pageStep.
 */
#include "platform/forms/ScrollBar.h"

namespace platform {

ScrollBar::ScrollBar(QWidget* parent, const QString& name) : Control(new QScrollBar(Qt::Vertical, parent), name) {
    // valueChanged also comes from setValue and from Qt's clamping when setMin or setMax moves the
    // range past the value, so Change fires then too.
    QObject::connect(scrollBar(), &QScrollBar::valueChanged, this, [this] { fire(Change); });
}

int ScrollBar::Min() const {
    return scrollBar()->minimum();
}
int ScrollBar::Max() const {
    return scrollBar()->maximum();
}
int ScrollBar::Value() const {
    return scrollBar()->value();
}
int ScrollBar::SmallChange() const {
    return scrollBar()->singleStep();
}
int ScrollBar::LargeChange() const {
    return scrollBar()->pageStep();
}
void ScrollBar::setMin(int v) {
    scrollBar()->setMinimum(v);
}
void ScrollBar::setMax(int v) {
    scrollBar()->setMaximum(v);
}
void ScrollBar::setValue(int v) {
    scrollBar()->setValue(v);
}
void ScrollBar::setSmallChange(int v) {
    scrollBar()->setSingleStep(v);
}
void ScrollBar::setLargeChange(int v) {
    scrollBar()->setPageStep(v);
}

} // namespace platform
