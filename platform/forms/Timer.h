#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A timer of a window: ticks every Interval milliseconds while enabled.
class Timer : public QObject {
public:
    Timer(QObject* owner, const QString& name);
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::function<void()> Tick;

private:
    void update();
    QTimer timer_;
    bool enabled_ = true;
};

} // namespace platform
