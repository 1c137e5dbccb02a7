// The yardstick of the start-up measure: a bare Qt Widgets window, a QMainWindow holding a QCalendarWidget,
// placed and sized as the program places its main window on the same screen (maximised on a large screen,
// else 12000 x 9000 twips in the middle). Built with the benchmarks, never shipped.

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.setCentralWidget(new QCalendarWidget(&window));

    QScreen* screen = QGuiApplication::primaryScreen();
    const double twipsPerPixelX = 1440.0 / (screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0);
    const double twipsPerPixelY = 1440.0 / (screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0);
    const QRect whole = screen->geometry();
    if (whole.width() * twipsPerPixelX < 15360 || whole.height() * twipsPerPixelY < 11520) {
        const int w = int(std::lround(12000 / twipsPerPixelX));
        const int h = int(std::lround(9000 / twipsPerPixelY));
        window.resize(w, h);
        window.move(std::max(0, (whole.width() - w) / 2), std::max(0, (whole.height() - h) / 2));
    } else {
        // Without a window manager nothing else would make the window fill the screen.
        window.setGeometry(screen->availableGeometry());
        window.setWindowState(Qt::WindowMaximized);
    }
    window.show();
    return app.exec();
}
