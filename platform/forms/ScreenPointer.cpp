#include "platform/forms/ScreenPointer.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
MousePointer current = MousePointer::Default;

Qt::CursorShape shapeOf(MousePointer p) {
    switch (p) {
    case MousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case MousePointer::SizeNS:
        return Qt::SizeVerCursor;
    case MousePointer::Hourglass:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace

// Qt keeps a stack of override pointers; the program knows one at a time, so at most one is on the stack.
void setScreenMousePointer(MousePointer p) {
    if (p == current) return;
    if (current != MousePointer::Default) QApplication::restoreOverrideCursor();
    current = p;
    if (p != MousePointer::Default) QApplication::setOverrideCursor(QCursor(shapeOf(p)));
}

MousePointer screenMousePointer() {
    return current;
}

} // namespace platform
