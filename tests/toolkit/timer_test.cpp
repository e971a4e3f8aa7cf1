#include "timer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "user_input.h"

namespace {

struct IntervalCase {
    int initial;
    int next;
    bool ticking;
    bool restarted;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << c.initial << " ms then " << c.next << " ms";
}

class TimerIntervals : public testing::TestWithParam<IntervalCase> {};

// Let a little time pass on a long interval, then set the next interval and see whether the
// countdown began again. Time is measured, not assumed, so a slow machine only widens the bounds.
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
    EXPECT_EQ(timer.Ticking(), c.ticking);
    if (!c.ticking) {
        return;
    }
    if (c.restarted) {
        // Qt reports whole milliseconds, so allow one for rounding.
        EXPECT_GE(remainingAfter, c.next - elapsed - 1) << "a new interval counts from now";
        EXPECT_LE(remainingAfter, c.next);
    } else {
        EXPECT_LE(remainingAfter, remainingBefore) << "the same interval keeps its rhythm";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimerIntervals,
    testing::Values(IntervalCase{1000, 0, false, false}, IntervalCase{0, 0, false, false},
                    IntervalCase{1000, 1000, true, false}, IntervalCase{1000, 2000, true, true},
                    IntervalCase{1000, 500, true, true}, IntervalCase{0, 1000, true, true}));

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
