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

    void SetInterval(int intervalMs);
    // Read by tests alone: without them the rules above could be seen only by waiting for ticks
    // on the wall clock, which a loaded machine delays at will.
    int Interval() const { return interval_; }
    bool Ticking() const { return timer_.isActive(); }
    int RemainingMs() const { return timer_.remainingTime(); }  // to the next tick, -1 if stopped

    // What every tick runs.
    std::function<void()> OnTimer;

private:
    friend class TimerHold;
    void Elapsed();
    void Tick();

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
