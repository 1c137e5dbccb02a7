#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A timer of a window: ticks every Interval milliseconds while enabled.
class Timer : public QObject {
public:
    Timer(QObject* owner, const QString& name);
    ~Timer() override;
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::function<void()> Tick;

    // Tests hold every timer: none ticks by itself (the clock is fixed), and a test calls Tick itself.
    static void setAllHeld(bool held);
    static bool allHeld();

private:
    void update();
    QTimer timer_;
    bool enabled_ = true;
};

} // namespace platform
