/*
 * Wraps a QTimer as a window timer whose ticks run Tick through runHandler under the name plus
 * "_Timer". Every live timer sits in one shared list, so setAllHeld can stop or restart them all;
 * each setter ends in update.
 */
#include "platform/forms/Timer.h"
#include "platform/forms/HandlerGuard.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
bool held = false;
std::vector<Timer*>& timers() {
    static std::vector<Timer*> all;
    return all;
}
} // namespace

Timer::Timer(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
    // A new timer starts with interval 0, so it stays stopped until an interval is set.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this,
                     [this] { runHandler(objectName() + QStringLiteral("_Timer"), Tick); });
    timers().push_back(this);
}

Timer::~Timer() {
    auto& all = timers();
    // Leaves the shared list so that setAllHeld never reaches a destroyed timer.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Timer::setAllHeld(bool on) {
    held = on;
    // Releasing the hold restarts only the enabled timers with an interval.
    for (Timer* t : timers())
        t->update();
}

bool Timer::allHeld() {
    return held;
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
    if (enabled_ && timer_.interval() > 0 && !held)
        timer_.start();
    else
        timer_.stop();
}

} // namespace platform
