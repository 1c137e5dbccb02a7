// The yardstick of the start-up measure: a bare Qt Widgets window, a QMainWindow holding a QCalendarWidget,
// placed and sized as the program places its main window on the same screen (maximised on a large screen,
// else 12000 x 9000 twips in the middle). Built with the benchmarks, never shipped.
//
// The yardstick of the note's open too (noteopen.sh): a double-click on a day of the calendar opens a bare
// editor, a QMainWindow with a menu bar and a QPlainTextEdit, placed as the program places its notes editor
// (maximised on a large screen, else 10020 x 6840 twips in the middle).

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

bool largeScreen(QScreen* screen, double& twipsPerPixelX, double& twipsPerPixelY) {
    twipsPerPixelX = 1440.0 / (screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0);
    twipsPerPixelY = 1440.0 / (screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0);
    const QRect whole = screen->geometry();
    return whole.width() * twipsPerPixelX >= 15360 && whole.height() * twipsPerPixelY >= 11520;
}

// Maximised on a large screen, else `width` x `height` twips in the middle.
void place(QMainWindow& window, double width, double height) {
    QScreen* screen = QGuiApplication::primaryScreen();
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    if (!largeScreen(screen, twipsPerPixelX, twipsPerPixelY)) {
        const QRect whole = screen->geometry();
        const int w = int(std::lround(width / twipsPerPixelX));
        const int h = int(std::lround(height / twipsPerPixelY));
        window.resize(w, h);
        window.move(std::max(0, (whole.width() - w) / 2), std::max(0, (whole.height() - h) / 2));
    } else {
        // Without a window manager nothing else would make the window fill the screen.
        window.setGeometry(screen->availableGeometry());
        window.setWindowState(Qt::WindowMaximized);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* calendar = new QCalendarWidget(&window);
    window.setCentralWidget(calendar);
    place(window, 12000, 9000);

    QMainWindow* editor = nullptr;
    QObject::connect(calendar, &QCalendarWidget::activated, &window, [&](QDate day) {
        delete editor;
        editor = new QMainWindow;
        editor->setWindowTitle(QStringLiteral("Notes for ") + day.toString(QStringLiteral("MMMM dd, yyyy")));
        for (const char* menu : {"&File", "&Edit", "&Preferences"})
            editor->menuBar()->addMenu(QString::fromLatin1(menu));
        editor->setCentralWidget(new QPlainTextEdit(editor));
        place(*editor, 10020, 6840);
        editor->show();
    });

    window.show();
    const int status = app.exec();
    delete editor;
    return status;
}
