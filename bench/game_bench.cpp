// The game window with real repaints and sleeps on a real X server:
//   - a new game at the hardest level, from the click on the second start item to the game
//     window on screen (the whole shuffle with its progress window included); the first game,
//     started right after the menu appears, also decodes the tile pictures and is given apart;
//   - one animated tile move, from the click to its last step on screen.
// Run it as:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/game_bench
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "game_state.h"
#include "window_bench.h"

namespace {

constexpr int kNewGameRuns = 11;
constexpr int kMoveRuns = 41;
constexpr double kNewGameGoalMs = 100;
constexpr double kMoveGoalMs = 9 * 1 + 5;  // nine 1-ms pauses and 5 ms for everything else

int32_t TileBesideEmpty() {
    int32_t tile = 1;
    while (!BesideEmptyCell(GameBoard, tile)) {
        ++tile;
    }
    return tile;
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable("game_bench")) {
        return 1;
    }
    tk::Application application(argc, argv);
    if (!StartProgramWindows(application, "game_bench")) {
        return 1;
    }
    Form2->Label2->OnClick();
    Form2->Label10->OnClick();  // the hardest level, 10 000 picks

    std::vector<double> newGameMs;
    for (int run = 0; run < kNewGameRuns; ++run) {
        newGameMs.push_back(TimedMs([] {
            Form2->Label11->OnClick();
            WaitUntilExposed(*Form1);
        }));
        if (run + 1 < kNewGameRuns) {
            Form1->Hide();
            Form2->Show();
            WaitUntilExposed(*Form2);
        }
    }

    // The game just started is ten thousand picks from solved: one tile moved to and fro never
    // solves it.
    const int32_t tile = TileBesideEmpty();
    std::vector<double> moveMs;
    for (int run = 0; run < kMoveRuns; ++run) {
        moveMs.push_back(TimedMs([tile] { Form1->LabelClick(tile); }));
        QCoreApplication::processEvents();
    }

    const double firstGame = newGameMs.front();
    const double newGame = MedianMs(newGameMs);
    const double move = MedianMs(moveMs);
    std::printf("first game at the hardest level, tiles decoded in it: %.1f ms (goal <= %.0f ms)\n",
                firstGame, kNewGameGoalMs);
    std::printf("new game at the hardest level (%d runs): median %.1f ms (goal <= %.0f ms)\n",
                kNewGameRuns, newGame, kNewGameGoalMs);
    std::printf("one animated tile move (%d runs): median %.2f ms (goal <= %.0f ms)\n", kMoveRuns,
                move, kMoveGoalMs);
    return 0;
}
