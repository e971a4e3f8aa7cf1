// The program's memory over a long session: 1000 games played through the windows on Qt's
// offscreen platform, each started from the menu by clicks, won by replaying the shuffle backwards
// and left through the result's МЕНЮ, with the event loop running between games as it does in the
// program. Prints the resident size after the first game and after the last, and their
// difference; a program that keeps nothing from game to game stays flat. Run it as:
//     build/bench/memory_bench [GAMES]       (1000 games unless told)
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Unit2.h"
#include "Unit4.h"
#include "application.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "pacing.h"
#include "program.h"
#include "user_input.h"
#include "window_bench.h"

namespace {

constexpr int kDefaultGames = 1000;
constexpr long kGoalKiB = 1024;

// Real repaints, so painting's memory counts too, but no pauses between animation steps.
class NoPauses : public tk::Pacer {
public:
    void Sleep(int) override {}
};

// One game at the easiest level, from the menu back to the menu; false if it did not go so.
bool PlayOneGame(const std::vector<int32_t>& solution) {
    StartGameFromMenu(0);
    for (const int32_t tile : solution) {
        ClickTile(tile);
    }
    if (!Form4->Visible()) {
        return false;
    }
    ClickAt(*Form4, CentreOf(*Form4->Label1));
    return Form2->Visible();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tk::Application application(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : kDefaultGames;
    if (games < 2) {
        std::fprintf(stderr, "usage: memory_bench [GAMES], GAMES at least 2\n");
        return 2;
    }
    CreateWindows(application,
                  std::make_shared<const Pictures>(ScreenPictureScale(),
                                                   DecodeFirstFramePictures(ScreenPictureScale())),
                  GameBoard, Session);
    NoPauses pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();

    // Every game replays the same shuffle, so every game does the same work.
    const std::vector<int32_t> solution = SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
    int played = 0;
    long afterFirstKiB = 0;
    long afterLastKiB = 0;
    bool failed = false;
    // One game per turn of the event loop, so that what the program leaves to the loop (deferred
    // deletions, pending paints) is done between games, as in a real session.
    QTimer nextGame;
    QObject::connect(&nextGame, &QTimer::timeout, [&] {
        if (played == 1) {
            afterFirstKiB = ResidentKiB();
        }
        if (played == games || failed) {
            afterLastKiB = ResidentKiB();
            QCoreApplication::exit(0);
            return;
        }
        failed = !PlayOneGame(solution);
        ++played;
    });
    nextGame.start(0);
    QCoreApplication::exec();

    if (failed) {
        std::fprintf(stderr, "memory_bench: game %d did not end in a win and back in the menu\n",
                     played);
        return 1;
    }
    const long grownKiB = afterLastKiB - afterFirstKiB;
    std::printf("resident after game 1: %ld KiB\n", afterFirstKiB);
    std::printf("resident after game %d: %ld KiB\n", games, afterLastKiB);
    std::printf("grown over %d games: %ld KiB (goal <= %ld KiB over %d)\n", games - 1, grownKiB,
                kGoalKiB, kDefaultGames);
    return 0;
}
