#pragma once

#include <QTimer>
#include <functional>

namespace tk {

// A repeating timer on the event loop's thread. Interval 0 stops it. Setting the interval it
// already has changes nothing, so a running rhythm is kept; any other value restarts it.
class Timer {
public:
    explicit Timer(int intervalMs = 0);

    int Interval() const { return interval_; }
    void SetInterval(int intervalMs);
    bool Ticking() const { return timer_.isActive(); }
    // Time left until the next tick, -1 when stopped.
    int RemainingMs() const { return timer_.remainingTime(); }
    // What the timer does on every tick; tests call it to stand in for time passing.
    void Tick();

    std::function<void()> OnTimer;

private:
    QTimer timer_;
    int interval_ = 0;
};

}  // namespace tk
