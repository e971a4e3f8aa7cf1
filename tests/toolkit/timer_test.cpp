#include "timer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "user_input.h"

namespace {

// When the next tick falls due after the interval is set.
enum class NextTick {
    Never,           // the timer stops
    AsBefore,        // the running rhythm goes on
    AfterTheNewOne,  // the whole new interval, counted from the setting
};

struct IntervalCase {
    int initial;
    int next;
    NextTick due;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << c.initial << " ms then " << c.next << " ms";
}

class TimerIntervals : public testing::TestWithParam<IntervalCase> {};

// Let a little time pass on a long interval, then set the next interval and see when the next
// tick falls due. Time is measured, not assumed, so a slow machine only widens the bounds.
TEST_P(TimerIntervals, FollowTheSetterRules) {
    const IntervalCase c = GetParam();
    tk::Timer timer(c.initial);
    QThread::msleep(60);
    const int remainingBefore = timer.RemainingMs();
    QElapsedTimer sinceSet;
    sinceSet.start();
    timer.SetInterval(c.next);
    const int remainingAfter = timer.RemainingMs();
    const auto elapsed = static_cast<int>(sinceSet.elapsed());

    EXPECT_EQ(timer.Interval(), c.next);
    EXPECT_EQ(timer.Ticking(), c.due != NextTick::Never);
    switch (c.due) {
        case NextTick::Never:
            break;
        case NextTick::AsBefore:
            EXPECT_LE(remainingAfter, remainingBefore) << "the same interval keeps its rhythm";
            break;
        case NextTick::AfterTheNewOne:
            // Qt reports whole milliseconds, so allow one for rounding.
            EXPECT_GE(remainingAfter, c.next - elapsed - 1) << "a new interval counts from now";
            EXPECT_LE(remainingAfter, c.next);
            break;
    }
}

// Above each row, the fault in the timer it catches.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerIntervals,
    testing::Values(
        // Stopping by interval 0 left out: the timer ticks on.
        IntervalCase{1000, 0, NextTick::Never},
        // A timer made with interval 0 ticking all the same: its constructor starting it.
        IntervalCase{0, 0, NextTick::Never},
        // The same value not recognised: the countdown starts over and the clock loses its beat.
        IntervalCase{1000, 1000, NextTick::AsBefore},
        // Only a stopped timer (re)started: a running one keeps its old interval and phase,
        // which leaves less than the new interval...
        IntervalCase{1000, 2000, NextTick::AfterTheNewOne},
        // ...or more than it.
        IntervalCase{1000, 500, NextTick::AfterTheNewOne},
        // Started without its interval: it falls due at once.
        IntervalCase{0, 1000, NextTick::AfterTheNewOne}));

TEST(Timer, TicksOnTheEventLoopUntilStopped) {
    tk::Timer timer(5);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    ASSERT_TRUE(ProcessEventsUntil([&] { return ticks >= 3; }));

    timer.SetInterval(0);
    const int ticksWhenStopped = ticks;
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, ticksWhenStopped);
}

}  // namespace
