#include "platform/forms/EditingKeys.h"
#include "platform/forms/KeyCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {
// Of the keys held with Ctrl that have a character, only the clipboard's and Ctrl+A are the box's; Ctrl with
// the moving, deleting and other special keys moves by words or to the ends as everywhere, but for the X11
// paste of the selection. Ctrl with Alt is the AltGr of some keyboards, which types characters.
bool editsWith(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::ControlModifier) || (m & (Qt::AltModifier | Qt::MetaModifier))) return true;
    const bool shift = m & Qt::ShiftModifier;
    switch (e->key()) {
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_Z:
    case Qt::Key_A:
    case Qt::Key_Insert:
        return !shift;
    default:
        return e->key() >= Qt::Key_Escape;
    }
}
} // namespace

bool yieldShortcutToMenus(const QObject* watched, const QObject* box, QEvent* event) {
    if (watched != box || event->type() != QEvent::ShortcutOverride) return false;
    event->ignore();
    return true;
}

bool passFocusKeysOn(const QObject* watched, QWidget* box, QEvent* event) {
    if (watched != box || event->type() != QEvent::KeyPress || !movesFocus(static_cast<QKeyEvent*>(event)))
        return false;
    if (QWidget* container = box->parentWidget()) QCoreApplication::sendEvent(container, event);
    return true;
}

bool keyNotForBox(const QObject* watched, const QObject* box, const QEvent* event) {
    return watched == box && event->type() == QEvent::KeyPress && !editsWith(static_cast<const QKeyEvent*>(event));
}

} // namespace platform
