#include "platform/forms/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

// Watches the application's events for the first exposure of a window. The window paints itself while it
// handles that event, so the work is posted to run after it.
class FirstExposure : public QObject {
public:
    explicit FirstExposure(std::function<void()> work) : work_(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(std::function<void()> work) {
    QCoreApplication::instance()->installEventFilter(new FirstExposure(std::move(work)));
}

} // namespace platform
