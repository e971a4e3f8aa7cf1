// The hooks tests put in place of the real pacer and screen reader: each hands back to the one
// before it when it goes, so that neither a nested hook nor a finished test leaves its own behind.
#include <gtest/gtest.h>
#include <QWidget>
#include <vector>

#include "accessibility.h"
#include "pacing.h"
#include "recording_pacer.h"

namespace {

TEST(ScopedHooks, AnAnnouncementSinkHandsBackToTheSinkBeforeIt) {
    QWidget widget;
    std::vector<const char*> heardBy;
    const auto announce = [&widget] {
        QAccessibleEvent event(&widget, QAccessible::NameChanged);
        tk::Announce(event);
    };
    const tk::ScopedAnnouncementSink outer([&](QAccessibleEvent&) { heardBy.push_back("outer"); });
    {
        const tk::ScopedAnnouncementSink inner(
            [&](QAccessibleEvent&) { heardBy.push_back("inner"); });
        announce();
    }
    announce();
    EXPECT_EQ(heardBy, (std::vector<const char*>{"inner", "outer"}));
    EXPECT_TRUE(tk::ScreenReaderListening()) << "the outer sink still listens";
}

TEST(ScopedHooks, APacerHandsBackToThePacerBeforeIt) {
    RecordingPacer outer;
    RecordingPacer inner;
    const tk::ScopedPacer outerScope(outer);
    {
        const tk::ScopedPacer innerScope(inner);
        tk::SleepMs(1);
    }
    tk::SleepMs(2);
    EXPECT_EQ(inner.steps,
              (std::vector<RecordingPacer::Step>{{RecordingPacer::Step::Sleep, {}, 1}}));
    EXPECT_EQ(outer.steps,
              (std::vector<RecordingPacer::Step>{{RecordingPacer::Step::Sleep, {}, 2}}));
}

}  // namespace
