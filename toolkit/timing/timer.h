#pragma once

#include <QTimer>
#include <functional>

namespace tk {

// A repeating timer on the event loop's thread. Interval 0 stops it. Setting the interval it
// already has changes nothing, so a running rhythm is kept; any other value restarts it.
class Timer {
public:
    explicit Timer(int intervalMs = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int intervalMs);
    bool Ticking() const { return timer_.isActive(); }
    // Time left until the next tick, -1 when stopped.
    int RemainingMs() const { return timer_.remainingTime(); }
    // What the timer does on every tick; tests call it to stand in for time passing.
    void Tick();

    std::function<void()> OnTimer;

private:
    friend class TimerHold;
    void Elapsed();

    QTimer timer_;
    int interval_ = 0;
    bool missed_ = false;
};

// While one lives, ticks that fall due are held back and each timer's are delivered as a single
// tick once the current handler has returned, as if the event loop had been busy all along.
class TimerHold {
public:
    TimerHold();
    ~TimerHold();
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;
};

}  // namespace tk
