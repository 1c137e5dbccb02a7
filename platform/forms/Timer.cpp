#include "platform/forms/Timer.h"
#include "platform/forms/HandlerGuard.h"

namespace platform {

Timer::Timer(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        runHandler(objectName() + QStringLiteral("_Timer"), Tick);
    });
}

void Timer::setInterval(int ms) {
    timer_.setInterval(ms);
    update();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    update();
}

// An interval of 0 stops the timer, whatever its enabled state.
void Timer::update() {
    if (enabled_ && timer_.interval() > 0) timer_.start();
    else timer_.stop();
}

} // namespace platform
