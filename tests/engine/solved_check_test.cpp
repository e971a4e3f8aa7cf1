#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "board_fixtures.h"
#include "game_session.h"
#include "moves.h"
#include "new_game.h"

namespace {

// Walks up to `moves` random moves away from the board's layout while the game is being set up,
// never stepping straight back, and returns the tiles in the order they moved. A broken move rule
// may leave nothing to move, so the picks are bounded.
std::vector<int32_t> WalkAway(Board& board, GameSession& session, uint32_t seed, size_t moves) {
    constexpr int kMaxPicks = 10000;
    TilePicker picker(seed);
    std::vector<int32_t> walk;
    for (int pick = 0; pick < kMaxPicks && walk.size() < moves; ++pick) {
        const int32_t tile = picker.Next();
        if ((walk.empty() || tile != walk.back()) && TryMoveTile(board, tile) != MoveDir::None) {
            CommitMove(board, session);
            walk.push_back(tile);
        }
    }
    return walk;
}

TEST(SolvedCheck, TheWinningMoveIsCountedBeforeTheWinIsReported) {
    constexpr uint32_t kSeed = 2701;  // its walk never passes through the solved layout
    constexpr int32_t kWinningMove = 27;
    AnnounceSeed(kSeed);
    Board board;
    GameSession session;
    BeginNewGame(session, true);
    ResetToSolved(board, session);
    const std::vector<int32_t> walk = WalkAway(board, session, kSeed, kWinningMove);
    ASSERT_EQ(walk.size(), size_t{kWinningMove});
    StartPlay(session);
    Notifications notes(session);

    for (auto tile = walk.rbegin(); tile != walk.rend(); ++tile) {
        ASSERT_NE(TryMoveTile(board, *tile), MoveDir::None);
        CommitMove(board, session);
    }

    std::vector<std::u16string> expected;
    for (int32_t move = 1; move <= kWinningMove; ++move) {
        const std::string number = std::to_string(move);
        expected.push_back(u"Ходов: " + std::u16string(number.begin(), number.end()));
    }
    expected.emplace_back(Notifications::kSolved);
    EXPECT_EQ(notes.Log, expected);
    EXPECT_EQ(session.MoveCount, kWinningMove);
    EXPECT_TRUE(session.GameRunning);
    EXPECT_TRUE(SameLayout(board, BoardFromRows(kSolvedRows)));
    EXPECT_EQ(board.ReadingOrder, kSolvedRows);

    // Play goes on after a win: the next move is counted and the board is no longer solved.
    notes.Log.clear();
    ASSERT_EQ(TryMoveTile(board, 15), MoveDir::Right);
    CommitMove(board, session);
    EXPECT_EQ(notes.Log, std::vector<std::u16string>{u"Ходов: 28"});
}

struct LastMoveCase {
    const char* what;
    Rows before;
    int32_t tile;
    Rows after;
    bool solved;
};

// clang-format off
const LastMoveCase kLastMoveCases[] = {
    {"the solved layout, last tile up",
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11,  0,   13, 14, 15, 12}, 12,
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11, 12,   13, 14, 15,  0}, true},
    {"the solved layout, last tile left",
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11, 12,   13, 14,  0, 15}, 15,
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11, 12,   13, 14, 15,  0}, true},
    // Ascending after an empty first cell, but with 15 and 14 swapped at the end: reachable in
    // play, and not a solved board.
    {"empty first, 15 and 14 swapped, last tile left",
     { 1,  0,  2,  3,    4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 15, 14},  1,
     { 0,  1,  2,  3,    4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 15, 14}, false},
    {"empty first, 15 and 14 swapped, last tile up",
     { 4,  1,  2,  3,    0,  5,  6,  7,    8,  9, 10, 11,   12, 13, 15, 14},  4,
     { 0,  1,  2,  3,    4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 15, 14}, false},
    {"empty first, every tile ascending",
     { 1,  0,  2,  3,    4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 14, 15},  1,
     { 0,  1,  2,  3,    4,  5,  6,  7,    8,  9, 10, 11,   12, 13, 14, 15}, false},
    {"empty last, 15 and 14 swapped",
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11, 12,   13, 15,  0, 14}, 14,
     { 1,  2,  3,  4,    5,  6,  7,  8,    9, 10, 11, 12,   13, 15, 14,  0}, false},
};
// clang-format on

TEST(SolvedCheck, OnlyEveryTileOnItsHomeCellIsSolved) {
    for (const LastMoveCase& c : kLastMoveCases) {
        SCOPED_TRACE(c.what);
        Board board = BoardFromRows(c.before);
        GameSession session;
        session.GameRunning = true;
        Notifications notes(session);

        ASSERT_NE(TryMoveTile(board, c.tile), MoveDir::None);
        CommitMove(board, session);

        ASSERT_EQ(RowsOf(board), c.after);
        EXPECT_EQ(board.ReadingOrder, c.after);
        std::vector<std::u16string> expected{u"Ходов: 1"};
        if (c.solved) {
            expected.emplace_back(Notifications::kSolved);
        }
        EXPECT_EQ(notes.Log, expected);
    }
}

}  // namespace
