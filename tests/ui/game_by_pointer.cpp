/*
 * Plays one whole game through clicks that the caller supplies. A click sent through the system
 * may take effect later, so after each one the event loop runs until the expected change shows,
 * and only then comes the next. A wait that fails ends the function early.
 */
#include "game_by_pointer.h"

#include <gtest/gtest.h>
#include <QWindow>
#include <cstdint>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "shuffle_seed.h"
#include "test_application.h"
#include "user_input.h"

bool OnScreen(const QWidget& window) {
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

void PlayOneGameByPointer(const std::function<void(const QWidget& control)>& click) {
    click(*Form2->Label2);
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Label11->isVisible(); }));
    // Has to be in force before the start item is clicked, since the solution below is worked out
    // from the same seed.
    const ScopedShuffleSeed replay(kReplaySeed);
    click(*Form2->Label6);
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->LevelChosen; }));
    click(*Form2->Label11);
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form1); }));
    EXPECT_FALSE(Form2->isVisible());

    const std::vector<int32_t> solution = SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
    ASSERT_FALSE(solution.empty());
    for (size_t move = 0; move < solution.size(); ++move) {
        // Tiles count from 1 and the labels from 0, so tile 5 is label[4].
        click(*Form1->label[solution[move] - 1]);
        // Waiting for this move's count keeps the clicks in step with the game.
        ASSERT_TRUE(ProcessEventsUntil([move] { return Session.MoveCount == int32_t(move) + 1; }))
            << "move " << move + 1 << " of tile " << solution[move];
    }
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form4); }));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form4->Label8->Caption(), QString::number(solution.size()));

    click(*Form4->Label1);
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    click(*Form2->Label12);  // back to the main items; they have slid in once it is handled
    ASSERT_TRUE(ProcessEventsUntil([] { return !Form2->Label12->isVisible(); }));
    EXPECT_EQ(ExitStatusAfter([&click] { click(*Form2->Label4); }), 0);
}
