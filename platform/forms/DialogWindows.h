#pragma once

class QString;
class QWidget;

namespace platform {

// What every box and window of the program has as it opens, a place above every window of the program, and what
// every box and dialog has, a title shown whole.

// Whether a window that opens now must be kept on top of the others to open above the program's windows: one of
// them on the screen is kept on top, and a window that opens behind it hides its buttons there.
bool mustOpenOnTop(const QWidget* opening);

// The width a window needs for its title bar to show `title` whole, in pixels.
int titleBarWidth(const QString& title);

} // namespace platform
