// A long seeded stream of random user actions on the program's windows, with what must always
// hold checked after every one. Closing the program ends a run segment: the windows are made
// afresh, as at a new start, and the actions go on.
//
// KVADRELKA_MONKEY_SEED replays a run (a number) or draws a fresh one ("clock");
// KVADRELKA_MONKEY_ACTIONS sets its length.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "Unit2.h"
#include "invariants.h"
#include "monkey.h"
#include "new_game.h"
#include "program_windows.h"
#include "recording_pacer.h"

namespace {

constexpr uint32_t kDefaultSeed = 20260316;
constexpr int kDefaultActions = 10000;
constexpr size_t kActionsShownOnFailure = 8;

uint32_t SeedOfRun() {
    const QString seed = qEnvironmentVariable("KVADRELKA_MONKEY_SEED");
    if (seed.isEmpty()) {
        return kDefaultSeed;
    }
    return seed == "clock" ? ClockSeed() : seed.toUInt();
}

int ActionsOfRun() {
    const QString actions = qEnvironmentVariable("KVADRELKA_MONKEY_ACTIONS");
    return actions.isEmpty() ? kDefaultActions : actions.toInt();
}

class MonkeyRun : public ProgramWindows {
protected:
    // Starts the program on the windows as they stand and acts until it ends, the actions run out
    // or a check fails. Like the program, it runs inside the application's event loop, and the
    // program has ended exactly when a close of the main form has stopped that loop.
    void RunSegment(Monkey& monkey) {
        Form2->Show();
        QTimer::singleShot(0, [&] {
            QEventLoop program;
            QTimer next;
            next.setSingleShot(true);
            QObject::connect(&next, &QTimer::timeout, [&] {
                pacer.steps.clear();
                Monkey::Action action = monkey.Act();
                ++actionsDone;
                const bool ended = !program.isRunning();
                EXPECT_EQ(ended, action.endsProgram)
                    << (ended ? "the program ended" : "the program did not end");
                if (!ended) {
                    if (monkey.GameSetUp()) {
                        CheckBoard();
                    }
                    CheckMovesPanel();
                    CheckWindows();
                }
                recent.push_back(std::move(action.what));
                if (recent.size() > kActionsShownOnFailure) {
                    recent.pop_front();
                }
                if (HasFailure()) {
                    program.exit(1);
                } else if (!ended && actionsDone < actionsWanted) {
                    next.start();
                } else if (!ended) {
                    program.exit(0);
                }
            });
            next.start();
            program.exec();
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
    }

    void ReportFailure(uint32_t seed) {
        std::printf("monkey: failed at action %d of seed %u; the last actions were:\n", actionsDone,
                    seed);
        for (const std::string& what : recent) {
            std::printf("  %s\n", what.c_str());
        }
    }

    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
    int actionsDone = 0;
    int actionsWanted = 0;
    std::deque<std::string> recent;
};

TEST_F(MonkeyRun, EveryActionLeavesTheWindowsConsistent) {
    const uint32_t seed = SeedOfRun();
    actionsWanted = ActionsOfRun();
    std::printf("monkey: seed %u, %d actions (KVADRELKA_MONKEY_SEED=%u replays it)\n", seed,
                actionsWanted, seed);
    std::fflush(stdout);

    Monkey monkey(seed);
    int starts = 0;
    while (actionsDone < actionsWanted && !HasFailure()) {
        if (starts++ > 0) {
            TearDown();
            SetUp();
            monkey.Restarted();
        }
        RunSegment(monkey);
    }
    if (HasFailure()) {
        ReportFailure(seed);
    }
    const Monkey::Tally& reached = monkey.Reached();
    std::printf(
        "monkey: %d actions, %d program starts, %d games started, %d won, About shown %d times, "
        "%d questions answered\n",
        actionsDone, starts, reached.gamesStarted, reached.gamesWon, reached.aboutShown,
        reached.questionsAnswered);
}

}  // namespace
