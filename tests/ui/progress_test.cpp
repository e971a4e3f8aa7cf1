// The progress window while a new game is shuffled.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "game_driver.h"
#include "program_windows.h"
#include "recording_pacer.h"

namespace {

// The percentages the progress bar shows from one level's shuffle, in order: the bar starts at 0
// and is repainted once for every percentage it reaches.
struct ShownProgress {
    int level;
    std::vector<int> shown;
};

void PrintTo(const ShownProgress& c, std::ostream* out) {
    *out << "level " << c.level;
}

// Every `step` per cent from `step` to 100.
std::vector<int> UpTo100By(int step) {
    std::vector<int> percentages;
    for (int percent = step; percent <= 100; percent += step) {
        percentages.push_back(percent);
    }
    return percentages;
}

class ProgressWindow : public ProgramWindows, public testing::WithParamInterface<ShownProgress> {};

TEST_P(ProgressWindow, ShowsTheShuffleAdvancingAndGoesAway) {
    const ShownProgress& c = GetParam();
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

    StartGameFromMenu(c.level);

    EXPECT_EQ(shown, c.shown) << "one repaint per change of the percentage, none per pick";
    EXPECT_TRUE(alwaysOnScreen) << "the progress window and the menu stay up while it runs";
    EXPECT_FALSE(Form3->Visible());
    EXPECT_TRUE(Form1->Visible());
}

// 50 picks are 2 % each; from 180 picks on a pick is less than 1 %, so the bar passes through
// every percentage from 1 to 100.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressWindow,
                         testing::Values(ShownProgress{0, UpTo100By(2)},
                                         ShownProgress{1, UpTo100By(1)},
                                         ShownProgress{2, UpTo100By(1)},
                                         ShownProgress{3, UpTo100By(1)},
                                         ShownProgress{4, UpTo100By(1)}));

}  // namespace
