#pragma once

class QEvent;
class QObject;
class QWidget;

namespace platform {

// The keys of the program's boxes (a text box, a combo box's typed text) are the program's own on every
// desktop: typing, the arrows, Home, End and the page keys (with Ctrl and Shift to move by words and to
// select), Delete, Backspace and the clipboard's Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z. Qt's boxes take more
// keys held with Ctrl, some on one desktop only (on X11 Ctrl+U erases the line, Ctrl+K the rest of it).
// A control calls these from its event filter on its editing widget `box`.

// The box claims no key before the window's shortcuts, so a key that one of them takes is the menu's.
// Answers whether the event is used up.
bool yieldShortcutToMenus(const QObject* watched, const QObject* box, QEvent* event);

// Tab and Shift+Tab are never the box's, a multi-line one's neither: its container moves the focus on with
// them, and a box alone in its window keeps the focus and types no tab. Answers whether the event is used up.
bool passFocusKeysOn(const QObject* watched, QWidget* box, QEvent* event);

// Once the control's own handlers have heard a key press: whether the box must not see it, as one the
// box does not edit with.
bool keyNotForBox(const QObject* watched, const QObject* box, const QEvent* event);

} // namespace platform
