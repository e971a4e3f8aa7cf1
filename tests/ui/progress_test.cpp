// The progress window while a new game is shuffled.
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "game_driver.h"
#include "levels.h"
#include "new_game.h"
#include "program_windows.h"

namespace {

class ProgressWindow : public ProgramWindows, public testing::WithParamInterface<int> {};

TEST_P(ProgressWindow, ShowsTheShuffleAdvancingAndGoesAway) {
    const int level = GetParam();
    Form2->Show();
    RecordingPacer pacer;
    tk::ScopedPacer scoped(pacer);
    std::vector<int> shown;
    bool alwaysOnScreen = true;
    pacer.onRepaint = [&](QWidget& widget) {
        if (&widget == Form3->ProgressBar1) {
            shown.push_back(Form3->ProgressBar1->Position());
            alwaysOnScreen = alwaysOnScreen && Form3->Visible() && Form2->Visible();
        }
    };

    StartGameFromMenu(level);

    const int32_t count = kLevels[level].ShuffleCount;
    std::vector<int> expected;
    for (int32_t pick = 1; pick <= count; ++pick) {
        const int percent = ShufflePercent(pick, count);
        if (percent != (expected.empty() ? 0 : expected.back())) {
            expected.push_back(percent);
        }
    }
    EXPECT_EQ(shown, expected) << "one repaint per change of the percentage, none per pick";
    EXPECT_EQ(shown.back(), 100);
    EXPECT_TRUE(alwaysOnScreen) << "the progress window and the menu stay up while it runs";
    EXPECT_FALSE(Form3->Visible());
    EXPECT_TRUE(Form1->Visible());
}

INSTANTIATE_TEST_SUITE_P(Levels, ProgressWindow, testing::Range(0, 5));

}  // namespace
