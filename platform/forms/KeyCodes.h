#pragma once

#include <QKeyEvent>

namespace platform {

// The key code and shift state of a key event as the program's key handlers receive them (37 Left,
// 39 Right, 27 Escape, ...; 0 for keys the program has no code for).
int keyCodeOf(const QKeyEvent* e);
int shiftOf(Qt::KeyboardModifiers m);
// Tab and Shift+Tab, without Ctrl or Alt: in every window they move the focus to the next or the previous
// control, and no key handler, no key preview and no box ever has them.
bool movesFocus(const QKeyEvent* e);

} // namespace platform
