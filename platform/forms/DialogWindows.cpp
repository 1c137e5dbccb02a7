#include "platform/forms/DialogWindows.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace platform {

bool mustOpenOnTop(const QWidget* opening) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == opening || !w->isVisible() || w->isMinimized()) continue;
        // Pop-ups and tips come and go above everything and keep nothing hidden.
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    }
    return false;
}

int titleBarWidth(const QString& title) {
    // The window manager draws the title in a font of its own, which Qt may know as the title bars' font, and
    // which is else most likely the desktop's font, not the one the program gives its windows. The wider of the
    // two counts, bold as most window managers draw it.
    int widest = 0;
    int height = 0;
    for (QFont font :
         {QApplication::font("QMdiSubWindowTitleBar"), QFontDatabase::systemFont(QFontDatabase::GeneralFont)}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        widest = std::max(widest, metrics.horizontalAdvance(title));
        height = std::max(height, metrics.height());
    }
    // Beside the title the bar holds the window's icon and its buttons: the close button, and the minimise and
    // maximise buttons that some window managers give every window. Each is about as wide as the bar is high.
    const int button = height + 10;
    const int margins = 2 * 8;
    return widest + 4 * button + margins;
}

} // namespace platform
