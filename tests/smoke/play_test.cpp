// One short game on a real X server, played with real pointer clicks sent through the server:
// menu, level, the new game on screen, every move of the solution, the result, back to the menu
// and out through "ВЫХОД". The board is read from the program's own game state.
#include <gtest/gtest.h>
#include <QProcess>
#include <QWindow>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "game_driver.h"
#include "game_state.h"
#include "levels.h"
#include "program_windows.h"
#include "shuffle_seed.h"
#include "test_application.h"
#include "user_input.h"

namespace {

// Moves the real pointer onto the control's centre and clicks there, as a person would; the
// program sees the click when its event loop next runs. The point is given within the control's
// window in the screen's own pixels, which holds at any scale and on any monitor.
void PointerClick(const QWidget& control) {
    const QWidget& window = *control.window();
    const QPointF centre =
        QPointF(control.mapTo(&window, control.rect().center())) * window.devicePixelRatioF();
    const QStringList click{"mousemove",
                            "--sync",
                            "--window",
                            QString::number(window.winId()),
                            QString::number(qRound(centre.x())),
                            QString::number(qRound(centre.y())),
                            "click",
                            "1"};
    ASSERT_EQ(QProcess::execute("xdotool", click), 0);
}

bool OnScreen(const QWidget& window) {
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

using PlayOneGame = ProgramWindows;

TEST_F(PlayOneGame, FromTheMenuToTheResultAndOut) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test wants a real X server";
    Form2->Show();
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));

    PointerClick(*Form2->Label2);
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->Label11->isVisible(); }));
    const ScopedShuffleSeed replay(kReplaySeed);
    PointerClick(*Form2->Label6);
    ASSERT_TRUE(ProcessEventsUntil([] { return Form2->LevelChosen; }));
    PointerClick(*Form2->Label11);
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form1); }));
    EXPECT_FALSE(Form2->isVisible());

    const std::vector<int32_t> solution = SolutionOfShuffle(kLevels[0].ShuffleCount, kReplaySeed);
    ASSERT_FALSE(solution.empty());
    for (size_t move = 0; move < solution.size(); ++move) {
        PointerClick(*Form1->label[solution[move] - 1]);
        ASSERT_TRUE(ProcessEventsUntil([move] { return Session.MoveCount == int32_t(move) + 1; }))
            << "move " << move + 1 << " of tile " << solution[move];
    }
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form4); }));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form4->Label8->Caption(), QString::number(solution.size()));

    PointerClick(*Form4->Label1);
    ASSERT_TRUE(ProcessEventsUntil([] { return OnScreen(*Form2); }));
    PointerClick(*Form2->Label12);  // back to the main items; they have slid in once it is handled
    ASSERT_TRUE(ProcessEventsUntil([] { return !Form2->Label12->isVisible(); }));
    EXPECT_EQ(ExitStatusAfter([] { PointerClick(*Form2->Label4); }), 0);
}

}  // namespace
