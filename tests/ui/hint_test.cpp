// The hint: asked for by key H or the context menu, it names the tile to slide and how many moves
// the shortest way home still has, marks that tile and gives it the focus; followed, it leads to
// the win in just that many moves. The search runs off the event loop's thread: the tests wait
// for its answer as the player does, by letting the event loop run.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <atomic>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "game_driver.h"
#include "game_state.h"
#include "hint_texts.h"
#include "levels.h"
#include "moves.h"
#include "new_game.h"
#include "pattern_heuristic.h"
#include "program_windows.h"
#include "qt_text.h"
#include "recording_pacer.h"
#include "solver.h"
#include "user_input.h"
#include "way_finder.h"

namespace {

// The first hint of a test program builds the solver's tables, which a sanitizer build takes long
// over; later answers come within milliseconds.
constexpr int kHintLimitMs = 120000;
constexpr int kEasiest = 0;
constexpr int kNovice = 1;

class Hints : public ProgramWindows {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        Form2->Show();
    }

    QString HintPanel() const { return Form1->StatusBar1->PanelText(TForm1::BannerPanel); }

    // The length of the game board's shortest way home, by the solver the hints come from: once a
    // hint has come, its tables are built.
    static int32_t ShortestLength() {
        const std::atomic<bool> never{false};
        return FindShortestWay(*PatternHeuristic::Shared(never), GameBoard, never).Length();
    }

    // What a hint to slide the tile, beside the empty cell, says with so many moves left.
    static QString HintFor(int32_t tile, int32_t movesLeft) {
        return ToQString(HintText({tile, WayToEmptyCell(GameBoard, tile), movesLeft}));
    }

    // Waits until a hint that names a tile is on show; that tile, marked and focused, or 0.
    int32_t AwaitHint() {
        const bool shown = ProcessEventsUntil(
            [this] { return HintPanel().startsWith("Подсказка: ") && HintedTile() != 0; },
            kHintLimitMs);
        return shown ? HintedTile() : 0;
    }

    int32_t HintedTile() const {
        for (int32_t tile = 1; tile <= kTileCount; ++tile) {
            const tk::ImageView* view = Form1->label[tile - 1];
            if (view->Marked() && Form1->FocusedControl() == view) {
                return tile;
            }
        }
        return 0;
    }

    // What a screen reader is told of the focused tile beyond its number.
    QString FocusedDescription() const {
        return Form1->FocusedControl() ? Form1->FocusedControl()->Description() : QString();
    }

    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer{pacer};
};

// Whichever tile the hint names, Enter slides it, and the next hint comes at once with one move
// fewer, until the win; neither the moves nor the clock count a hint.
TEST_F(Hints, KeyHShowsTheShortestWayHomeMoveByMove) {
    StartGameFromMenu(kNovice);
    {
        // Until the way is found, the player sees and hears that it is being looked for, the focus
        // where it was: the empty cell, where every game starts.
        const WayFinder::Hold searchHeldBack;
        PressKey(*Form1, Qt::Key_H);
        QCoreApplication::processEvents();
        EXPECT_EQ(HintPanel(), ToQString(HintSearchingText()));
        EXPECT_EQ(Form1->FocusedControl(), Form1->EmptyCell);
        EXPECT_EQ(FocusedDescription(), HintPanel());
    }
    int32_t tile = AwaitHint();
    ASSERT_NE(tile, 0) << "no hint came";
    const int32_t first = ShortestLength();
    EXPECT_EQ(HintPanel(), HintFor(tile, first));
    EXPECT_EQ(FocusedDescription(), HintPanel());
    EXPECT_EQ(Form1->StatusBar1->PanelText(TForm1::MovesPanel), "Ходов: 0");
    // Asked again without a move, it says the same.
    const QString said = HintPanel();
    PressKey(*Form1, Qt::Key_H);
    EXPECT_EQ(HintPanel(), said);
    EXPECT_EQ(HintedTile(), tile);

    for (int32_t left = first; left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_EQ(HintPanel(), HintFor(tile, left));
        PressKey(*Form1, Qt::Key_Return);
        EXPECT_FALSE(Form1->label[tile - 1]->Marked()) << "the hint outlived the move";
        if (left == 1) {
            break;
        }
        // Along the way the next hint is ready at once. Р stands in H's place on a Russian
        // keyboard; Qt names a Cyrillic letter by its code point.
        QueueKey(*Form1, Qt::Key(u'Р'));
        QCoreApplication::processEvents();
        tile = HintedTile();
        ASSERT_NE(tile, 0);
    }
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(Session.MoveCount, first);
}

// By the context menu, with the tiles' sliding off: the tile is marked steadily, and a move off
// the way leaves a board one move nearer or further, which the next hint tells.
TEST_F(Hints, TheContextMenuHintsAndAMoveOffTheWayIsTakenIntoAccount) {
    ToggleAnimation();
    StartGameFromMenu(kNovice);
    RightClickAt(*Form1, CentreOf(*Form1->label[0]));
    ASSERT_TRUE(Form1->PopupMenu1.Open());
    QMenu& menu = Form1->PopupMenu1.Menu();
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Подсказка");
    ClickAt(menu, menu.actionGeometry(items[0]).center());
    EXPECT_FALSE(Form1->PopupMenu1.Open());
    const int32_t hinted = AwaitHint();
    ASSERT_NE(hinted, 0);
    const int32_t before = ShortestLength();
    EXPECT_EQ(HintPanel(), HintFor(hinted, before));
    EXPECT_FALSE(Form1->HintTimer.Ticking()) << "a tile flashes with the animation off";

    int32_t other = 1;
    while (other == hinted || !BesideEmptyCell(GameBoard, other)) {
        ++other;
    }
    ClickTile(other);
    EXPECT_FALSE(Form1->label[hinted - 1]->Marked());
    EXPECT_FALSE(HintPanel().startsWith("Подсказка"));
    PressKey(*Form1, Qt::Key_H);
    const int32_t next = AwaitHint();
    ASSERT_NE(next, 0);
    const int32_t after = ShortestLength();
    EXPECT_EQ(HintPanel(), HintFor(next, after));
    EXPECT_TRUE(after == before + 1 || after == before - 1) << before << " then " << after;
}

// A seed whose easiest shuffle leaves the board in order, found by playing shuffles on a board of
// the test's own.
uint32_t SeedLeavingTheBoardInOrder() {
    for (uint32_t seed = 1;; ++seed) {
        Board board;
        GameSession quiet;
        ResetToSolved(board, quiet);
        const auto solved = board.TilePos;
        Shuffle(
            kLevels[kEasiest].ShuffleCount, [&](int32_t tile) { TryMoveTile(board, tile); },
            [](int32_t) {}, seed);
        if (board.TilePos == solved) {
            return seed;
        }
    }
}

// In order but not won, the game needs a move away and back: the hint says so and leads there.
TEST_F(Hints, ABoardInOrderBeforeTheWinIsLedToTheWinByAMoveAwayAndBack) {
    const uint32_t seed = SeedLeavingTheBoardInOrder();
    StartGameFromMenu(kEasiest, seed);
    ASSERT_FALSE(Form4->Visible());
    PressKey(*Form1, Qt::Key_H);
    const int32_t tile = AwaitHint();
    ASSERT_NE(tile, 0) << "seed " << seed;
    EXPECT_EQ(HintPanel(), ToQString(HintText({tile, MoveDir::Right, 2, true})));
    PressKey(*Form1, Qt::Key_Return);
    EXPECT_FALSE(Form4->Visible());
    PressKey(*Form1, Qt::Key_H);
    ASSERT_EQ(AwaitHint(), tile);
    EXPECT_EQ(HintPanel(), HintFor(tile, 1));
    PressKey(*Form1, Qt::Key_Return);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(Session.MoveCount, 2);
}

}  // namespace
