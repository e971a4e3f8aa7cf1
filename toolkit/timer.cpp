/*
 * Wraps a QTimer whose timeouts reach OnTimer through Tick, which does nothing while no handler is
 * set.
 */
#include "timer.h"

namespace tk {

Timer::Timer(int intervalMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    // interval_ is still 0 here, so an interval of 0 leaves the timer stopped.
    SetInterval(intervalMs);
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

void Timer::Tick() {
    if (OnTimer) {
        OnTimer();
    }
}

}  // namespace tk
