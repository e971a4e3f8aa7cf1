/*
 * Drives a game's set-up, BeginNewGame, ResetToSolved, shuffle moves and StartPlay, on a bare
 * Board and GameSession. The order matters: until StartPlay sets GameRunning, a committed move is
 * neither counted nor announced, and a solved layout is not reported. A Notifications object logs
 * what the session announces from the moment it is attached, so each test places it according to
 * which announcements it wants to see.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "board_fixtures.h"
#include "game_session.h"
#include "moves.h"
#include "new_game.h"

namespace {

TEST(NewGame, BeginNewGameClearsTheCountersAndStartPlayRestoresTheAnimation) {
    for (const bool animationOn : {true, false}) {
        SCOPED_TRACE(animationOn ? "animation on" : "animation off");
        GameSession session;
        session.GameRunning = true;
        session.MoveCount = 41;
        session.ElapsedSeconds = 95;
        // Both flags start as the opposite of the argument, so a correct SavedTileAnimation must
        // have been written by BeginNewGame. The pass with animation off also starts TileAnimation
        // at true and so shows it being cleared.
        session.TileAnimation = !animationOn;
        session.SavedTileAnimation = !animationOn;
        session.StepDelayMs = 1;
        Notifications notes(session);

        BeginNewGame(session, animationOn);
        EXPECT_EQ(notes.Log, std::vector<std::u16string>{u"Ходов: 0"});
        EXPECT_FALSE(session.GameRunning);
        EXPECT_EQ(session.MoveCount, 0);
        EXPECT_EQ(session.ElapsedSeconds, 0);
        EXPECT_FALSE(session.TileAnimation);
        EXPECT_EQ(session.SavedTileAnimation, animationOn);
        EXPECT_EQ(session.StepDelayMs, 0);

        StartPlay(session);
        EXPECT_TRUE(session.GameRunning);
        EXPECT_EQ(session.StepDelayMs, 1);
        EXPECT_EQ(session.TileAnimation, animationOn);
        EXPECT_EQ(notes.Log.size(), 1u);
    }
}

TEST(NewGame, ResetToSolvedPutsEveryTileHomeWithoutCountingAMove) {
    // clang-format off
    constexpr Rows kScrambled{
         6, 13,  0,  2,
        15,  1,  9,  4,
         3, 11,  5, 14,
        12,  8, 10,  7,
    };
    // The grid is kept column by column.
    constexpr std::array<int32_t, kCellCount> kSolvedColumns{
        1, 5,  9, 13,
        2, 6, 10, 14,
        3, 7, 11, 15,
        4, 8, 12,  0,
    };
    // clang-format on
    Board board = BoardFromRows(kScrambled);
    GameSession session;
    BeginNewGame(session, true);
    // Attached after BeginNewGame, whose "Ходов: 0" would otherwise be in the log and break the
    // check that it stays empty.
    Notifications notes(session);

    ResetToSolved(board, session);

    EXPECT_EQ(board.Cells, kSolvedColumns);
    EXPECT_EQ(board.EmptyPos, (CellPos{4, 4}));
    // A CellPos is column then row, both from 1: tile 5 starts the second row, hence {1, 2}.
    EXPECT_EQ(board.TilePos[1], (CellPos{1, 1}));
    EXPECT_EQ(board.TilePos[4], (CellPos{4, 1}));
    EXPECT_EQ(board.TilePos[5], (CellPos{1, 2}));
    EXPECT_EQ(board.TilePos[15], (CellPos{3, 4}));
    EXPECT_TRUE(SameLayout(board, BoardFromRows(kSolvedRows)));
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        EXPECT_TRUE(HomeHoldsTile(board, tile)) << "tile " << tile;
    }
    EXPECT_EQ(session.MoveCount, 0);
    EXPECT_TRUE(notes.Log.empty());
}

TEST(NewGame, ABoardTheShuffleLeavesSolvedIsNotReported) {
    // Twelve moves take the empty cell three times round the bottom-right square, which turns its
    // three tiles round and back home; the picks of tiles that cannot move are used up.
    constexpr std::array<int32_t, 15> kPicks{12, 11, 1,  15, 12, 11, 15, 12,
                                             6,  11, 15, 12, 11, 15, 3};
    Board board;
    GameSession session;
    Notifications notes(session);
    int32_t moves = 0;

    BeginNewGame(session, true);
    ResetToSolved(board, session);
    // The first four picks that move are 12 down, 11 right, 15 up and 12 left. They bring the
    // empty cell back to the corner with the three tiles turned one place, so three rounds restore
    // them.
    for (const int32_t tile : kPicks) {
        if (TryMoveTile(board, tile) != MoveDir::None) {
            CommitMove(board, session);
            ++moves;
        }
    }
    StartPlay(session);

    // Without twelve real moves ending on the solved layout, a log with no win in it would prove
    // nothing.
    ASSERT_EQ(moves, 12);
    ASSERT_EQ(RowsOf(board), kSolvedRows);
    EXPECT_EQ(notes.Log, std::vector<std::u16string>{u"Ходов: 0"});
    EXPECT_EQ(session.MoveCount, 0);
    EXPECT_TRUE(session.GameRunning);
}

}  // namespace
