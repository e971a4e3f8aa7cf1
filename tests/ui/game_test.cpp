// The game window driven by clicks: a new game from the menu, tile moves with and without the
// slide, the close confirmation, the clock and the banner.
#include <gtest/gtest.h>
#include <QMessageBox>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "game_driver.h"
#include "game_state.h"
#include "modal_answers.h"
#include "new_game.h"
#include "picture_sizes.h"
#include "product.h"
#include "program.h"
#include "program_windows.h"
#include "qt_text.h"
#include "recording_pacer.h"
#include "status_texts.h"
#include "user_input.h"

namespace {

// Each test starts with the menu on show and with a pacer that records repaints and sleeps, so a
// slide can be checked step by step.
class GameWindow : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
    }

    // Tiles are numbered from 1 while the label array starts at 0.
    QPoint TileCorner(int32_t tile) const { return Form1->label[tile - 1]->pos(); }

    // A tile next to the empty cell, and one that is not.
    int32_t TileBesideEmpty() const {
        // The search ends because the empty cell has a tile beside it wherever it stands, even in
        // a corner.
        int32_t tile = 1;
        while (!BesideEmptyCell(GameBoard, tile)) {
            ++tile;
        }
        return tile;
    }
    int32_t TileAwayFromEmpty() const {
        // At most four tiles can touch the empty cell, so the search soon meets one that does not.
        int32_t tile = 1;
        while (BesideEmptyCell(GameBoard, tile)) {
            ++tile;
        }
        return tile;
    }

    // Declared before scopedPacer, which refers to it: members are destroyed in reverse order, so
    // the recorder outlasts its installation.
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

TEST_F(GameWindow, StartsFromTheMenuWithAFreshShuffledBoard) {
    StartGameFromMenu(0);

    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 0");
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::ClockPanel), "Время: 00:00:00");
    EXPECT_EQ(Form1->Caption(), "Квадрелька v2.01 " + ToQString(kCreditLine));
    EXPECT_TRUE(Session.GameRunning);
    // A solved board to compare with, reset together with a session of its own so that the running
    // game's Session stays untouched.
    Board solved;
    GameSession quiet;
    ResetToSolved(solved, quiet);
    EXPECT_NE(GameBoard.TilePos, solved.TilePos) << "the shuffle moved nothing";
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        SCOPED_TRACE(tile);
        const CellPos cell = GameBoard.TilePos[tile];
        // Columns and rows count from 1, so a tile in column 3 of row 1 has its corner at (2 *
        // TileSize, 0).
        EXPECT_EQ(TileCorner(tile), QPoint((cell.Col - 1) * TileSize, (cell.Row - 1) * TileSize));
        // Image holds two runs of pictures, one after the other. Tile 3 shows Image[2], or
        // Image[kTileCount + 2] when HomeHoldsTile is true for it.
        const int holder = HomeHoldsTile(GameBoard, tile) ? kTileCount + tile - 1 : tile - 1;
        // Equal cache keys mean that both show the very same picture, without comparing pixels.
        EXPECT_EQ(Form1->label[tile - 1]->Picture().cacheKey(),
                  Form1->Image[holder]->Picture().cacheKey());
    }
}

TEST_F(GameWindow, ClicksAwayFromTheEmptyCellChangeNothing) {
    StartGameFromMenu(1);
    const auto tilesBefore = GameBoard.TilePos;
    const QString movesBefore = Form1->StatusBar1->PanelText(TForm1::MovesPanel);
    const CellPos empty = GameBoard.EmptyPos;
    const QPoint emptyCentre((empty.Col - 1) * TileSize + TileSize / 2,
                             (empty.Row - 1) * TileSize + TileSize / 2);
    // Starting the game has already recorded repaints of the progress bar; clearing them leaves
    // only what the two clicks cause.
    pacer.steps.clear();

    ClickTile(TileAwayFromEmpty());
    ClickAt(*Form1, emptyCentre);

    EXPECT_EQ(GameBoard.TilePos, tilesBefore);
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), movesBefore);
    EXPECT_EQ(Session.MoveCount, 0);
    EXPECT_TRUE(pacer.steps.empty());
}

// The parameter says whether the animation is on: true slides the tile, false makes it jump.
class TileMove : public GameWindow, public testing::WithParamInterface<bool> {};

TEST_P(TileMove, SlidesInNinePaintedStepsOrJumpsWithTheSwitchOff) {
    const bool animation = GetParam();
    // The animation is on at the start of a test, so only the jumping case flips the switch.
    if (!animation) {
        ToggleAnimation();
    }
    StartGameFromMenu(0);
    const int32_t tile = TileBesideEmpty();
    const QPoint before = TileCorner(tile);
    // Taken before the click, because the move makes the tile's old cell the empty one.
    const CellPos target = GameBoard.EmptyPos;
    std::vector<QPoint> painted;
    // Set only after the game has started, so that the repaints of the shuffle do not get in among
    // the slide's positions.
    pacer.onRepaint = [&](QWidget&) { painted.push_back(TileCorner(tile)); };
    pacer.steps.clear();

    ClickTile(tile);

    const QPoint expectedEnd((target.Col - 1) * TileSize, (target.Row - 1) * TileSize);
    EXPECT_EQ(TileCorner(tile), expectedEnd);
    // The horizontal and vertical distances add up to one tile, so the tile went exactly one cell
    // and not diagonally.
    EXPECT_EQ((expectedEnd - before).manhattanLength(), TileSize);
    EXPECT_EQ(Session.MoveCount, 1);
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 1");
    if (animation) {
        std::vector<RecordingPacer::Step> expected;
        // Order counts here: each step paints the window first and then sleeps for 1 ms.
        for (int step = 1; step <= 9; ++step) {
            expected.push_back({RecordingPacer::Step::Repaint, "Form1", 0});
            expected.push_back({RecordingPacer::Step::Sleep, {}, 1});
        }
        EXPECT_EQ(pacer.steps, expected);
        ASSERT_EQ(painted.size(), 9u);
        // Dividing the whole way by the tile's size leaves the direction, such as (1, 0) for a
        // slide to the right. The painted positions then lie 12 pixels apart, from 12 at the first
        // step to 108 at the ninth; the resting place is checked separately above.
        const QPoint unit = (expectedEnd - before) / TileSize;
        for (int step = 1; step <= 9; ++step) {
            EXPECT_EQ(painted[step - 1], before + unit * 12 * step);
        }
    } else {
        EXPECT_TRUE(pacer.steps.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, TileMove, testing::Bool(),
                         [](const auto& info) { return info.param ? "Animated" : "Jumping"; });

TEST_F(GameWindow, NoKeepsTheGameAndYesLeavesForTheMenu) {
    StartGameFromMenu(1);
    // One move is made first, so that a refusal which wrongly restarted the game would show in the
    // move count.
    ClickTile(TileBesideEmpty());
    const auto tiles = GameBoard.TilePos;

    for (Answer refusal : {Answer::No, Answer::Escape, Answer::CloseBox}) {
        QString question;
        // The answer has to be arranged before Close, which returns only once the box has been
        // answered. The callback reads the question while the box still exists.
        AnswerNextModalBox(refusal,
                           [&](QWidget& box) { question = static_cast<QMessageBox&>(box).text(); });
        Form1->Close();
        EXPECT_EQ(question, "Вы действительно хотите прервать игру?");
        EXPECT_TRUE(Form1->Visible());
        EXPECT_FALSE(Form2->Visible());
        EXPECT_EQ(GameBoard.TilePos, tiles);
        EXPECT_EQ(Session.MoveCount, 1);
    }

    AnswerNextModalBox(Answer::Yes);
    Form1->Close();
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());

    // Straight back in at the same level: a new game, freshly shuffled and counted from zero.
    ClickAt(*Form2, CentreOf(*Form2->Label11));
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Session.MoveCount, 0);
    EXPECT_EQ(Session.ElapsedSeconds, 0);
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 0");
}

TEST_F(GameWindow, TheClockCountsTicksAndTheBannerStartsHalfASecondIn) {
    // The banner's timer stands still while the board is shuffled and starts afresh with the game,
    // so its first tick comes a whole interval after the game appears, not in an old rhythm.
    std::vector<bool> bannerTickingAtEachProgressStep;
    // Looks at the banner's timer at each repaint of the progress bar, that is, while the board is
    // being shuffled; repaints of other widgets are passed over.
    pacer.onRepaint = [&](QWidget& widget) {
        if (widget.objectName() == "ProgressBar1") {
            bannerTickingAtEachProgressStep.push_back(Form1->Timer2.Ticking());
        }
    };
    ASSERT_TRUE(Form1->Timer2.Ticking()) << "the banner ticks from the program's start";
    StartGameFromMenu(0);
    // Without this check the next comparison would pass on two empty lists, having seen nothing.
    ASSERT_FALSE(bannerTickingAtEachProgressStep.empty());
    EXPECT_EQ(bannerTickingAtEachProgressStep,
              std::vector<bool>(bannerTickingAtEachProgressStep.size(), false));
    EXPECT_EQ(Form1->Timer1.Interval(), 1000);
    EXPECT_EQ(Form1->Timer2.Interval(), 500);
    EXPECT_TRUE(Form1->Timer2.Ticking());
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::BannerPanel), "")
        << "the banner panel keeps its old text until the first banner tick";

    // The handler is called directly, so two seconds of game time pass without waiting for them.
    Form1->Timer1.OnTimer();
    Form1->Timer1.OnTimer();
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::ClockPanel), "Время: 00:00:02");

    // The expected text comes from one reset and one rotation on a separate session, which leaves
    // the game's own banner where it was for the tick below.
    GameSession fresh;
    ResetBanner(fresh);
    const QString banner = ToQString(RotateBanner(fresh));
    Form1->Timer2.OnTimer();
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::BannerPanel), banner);
}

TEST_F(GameWindow, TimerTicksWaitUntilASlideHasEnded) {
    StartGameFromMenu(0);
    // Real sleeps this time, long enough for a short-interval clock to fall due mid-slide.
    struct SlowPacer : tk::Pacer {
        std::vector<int32_t> secondsAtEachStep;
        void Repaint(QWidget& window) override {
            // The window is really painted first, then the clock is read. Sleep is not overridden,
            // so the base class's pauses take place.
            tk::Pacer::Repaint(window);
            secondsAtEachStep.push_back(Session.ElapsedSeconds);
        }
    } slow;
    // Takes over from the fixture's recorder until the test ends, and is destroyed before the
    // pacer it refers to.
    tk::ScopedPacer scoped(slow);
    // Nine steps of 5 ms make a slide of some 45 ms, in which a 2 ms clock falls due many times
    // over.
    Form1->Timer1.SetInterval(2);
    Session.StepDelayMs = 5;

    // Delivering the click itself may let the clock tick before the slide starts; from its first
    // step to its last, it must not.
    ClickTile(TileBesideEmpty());

    // Also makes sure there is a first reading before front() is called.
    ASSERT_EQ(slow.secondsAtEachStep.size(), 9u);
    const int32_t duringSlide = slow.secondsAtEachStep.front();
    EXPECT_EQ(slow.secondsAtEachStep, std::vector<int32_t>(9, duringSlide));
    // Shows that the clock was only held back: once the event loop runs again, the seconds go on.
    EXPECT_TRUE(ProcessEventsUntil([&] { return Session.ElapsedSeconds > duringSlide; }))
        << "the held tick comes after the slide";
}

}  // namespace
