/*
 * Runs repeating timers whose ticks can be held back. Each timer registers itself in a shared
 * list; a timeout during a hold only marks its timer, and the end of the last hold queues a tick
 * for each marked one.
 */
#include "timer.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {
int holdDepth = 0;
std::vector<Timer*> timers;
}  // namespace

Timer::Timer(int intervalMs) {
    timers.push_back(this);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Elapsed(); });
    SetInterval(intervalMs);
}

Timer::~Timer() {
    timers.erase(std::find(timers.begin(), timers.end(), this));
}

void Timer::SetInterval(int intervalMs) {
    if (intervalMs == interval_) {
        return;
    }
    interval_ = intervalMs;
    if (interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void Timer::Elapsed() {
    if (holdDepth > 0) {
        // A flag, not a count: three timeouts during a hold become one tick.
        missed_ = true;
        return;
    }
    Tick();
}

void Timer::Tick() {
    if (OnTimer) {
        OnTimer();
    }
}

TimerHold::TimerHold() {
    ++holdDepth;
}

TimerHold::~TimerHold() {
    if (--holdDepth > 0) {
        return;
    }
    // No handler runs inside this loop, so none can add or remove timers while the list is walked.
    for (Timer* timer : timers) {
        if (timer->missed_) {
            timer->missed_ = false;
            // Queued on the timer's own object, so a timer destroyed meanwhile never ticks.
            QTimer::singleShot(0, &timer->timer_, [timer] { timer->Tick(); });
        }
    }
}

}  // namespace tk
