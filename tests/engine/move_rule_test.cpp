/*
 * Checks a move in its two steps: TryMoveTile changes the positions and returns the direction, or
 * returns None and changes nothing, and CommitMove then rewrites Cells to match. TileMovingToward
 * answers the reverse question, which tile a direction moves, and is held against the same rule.
 * Tables cover edges and corners, one test puts the empty cell on every cell in turn, and a long
 * seeded run checks that positions and cells stay in step. The layouts here are the solved board
 * with one tile and the empty cell exchanged, so expected results can be read off the rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "board.h"
#include "board_fixtures.h"
#include "game_session.h"
#include "moves.h"
#include "new_game.h"

namespace {

// clang-format off
// The empty cell with a neighbour on every side.
constexpr Rows kEmptyInside{
     1,  2,  3,  4,
     5,  0,  7,  8,
     9, 10, 11, 12,
    13, 14, 15,  6,
};
// Tile 4 comes just before the empty cell in reading order, yet stands at the far end of the row
// above.
constexpr Rows kEmptyOnLeftEdge{
     1,  2,  3,  4,
     0,  6,  7,  8,
     9, 10, 11, 12,
    13, 14, 15,  5,
};
// Tile 13 comes just before the empty cell in the column-by-column storage, yet stands in the
// bottom row; the unused slot TilePos[0] names cell (1, 1), the empty cell's left neighbour.
constexpr Rows kEmptyOnTopEdge{
     1,  0,  3,  4,
     5,  6,  7,  8,
     9, 10, 11, 12,
    13, 14, 15,  2,
};
// The empty cell in the top left corner, with two neighbours only.
constexpr Rows kEmptyInTopLeftCorner{
     0,  2,  3,  4,
     5,  6,  7,  8,
     9, 10, 11, 12,
    13, 14, 15,  1,
};
// clang-format on

Rows WithTileAndEmptySwapped(Rows rows, int32_t tile) {
    // The tile must occur in rows: otherwise std::find returns the end, and the swap would write
    // past the array. The parameter is a copy, so the caller's layout stays as it was.
    std::iter_swap(std::find(rows.begin(), rows.end(), tile),
                   std::find(rows.begin(), rows.end(), kEmptyCell));
    return rows;
}

// The expected direction is the one the tile travels in, not the side it stands on: tile 5, left
// of the empty cell, goes Right.
struct MoveCase {
    const char* what;
    Rows rows;
    int32_t tile;
    MoveDir expected;
};

// The last two rows are traps for a rule that compares indexes instead of columns and rows. In
// reading order tile 4 has index 3 and the empty cell index 4; counted column by column, tile 13
// and the empty cell have the same two indexes.
const MoveCase kMoveCases[] = {
    {"left neighbour", kEmptyInside, 5, MoveDir::Right},
    {"right neighbour", kEmptyInside, 7, MoveDir::Left},
    {"neighbour above", kEmptyInside, 2, MoveDir::Down},
    {"neighbour below", kEmptyInside, 10, MoveDir::Up},
    {"right neighbour at the left edge", kEmptyOnLeftEdge, 6, MoveDir::Left},
    {"neighbour above at the left edge", kEmptyOnLeftEdge, 1, MoveDir::Down},
    {"neighbour below at the left edge", kEmptyOnLeftEdge, 9, MoveDir::Up},
    {"left neighbour at the top edge", kEmptyOnTopEdge, 1, MoveDir::Right},
    {"right neighbour at the top edge", kEmptyOnTopEdge, 3, MoveDir::Left},
    {"neighbour below at the top edge", kEmptyOnTopEdge, 6, MoveDir::Up},
    {"diagonal, up left", kEmptyInside, 1, MoveDir::None},
    {"diagonal, up right", kEmptyInside, 3, MoveDir::None},
    {"diagonal, down left", kEmptyInside, 9, MoveDir::None},
    {"diagonal, down right", kEmptyInside, 11, MoveDir::None},
    {"two cells to the right", kEmptyInside, 8, MoveDir::None},
    {"two cells below", kEmptyInside, 14, MoveDir::None},
    {"opposite corner", kEmptyInside, 6, MoveDir::None},
    {"end of the row above", kEmptyOnLeftEdge, 4, MoveDir::None},
    {"bottom of the column to the left", kEmptyOnTopEdge, 13, MoveDir::None},
};

TEST(MoveRule, SlidesOnlyANeighbourOfTheEmptyCell) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.what);
        Board board = BoardFromRows(c.rows);
        const Board before = board;

        EXPECT_EQ(TryMoveTile(board, c.tile), c.expected);
        EXPECT_EQ(board.Cells, before.Cells) << "the cells must wait for CommitMove";
        // A refused click must leave the positions alone as well, and there is then nothing to
        // commit.
        if (c.expected == MoveDir::None) {
            EXPECT_TRUE(SameLayout(board, before));
            continue;
        }
        // A move exchanges the tile and the empty cell, so the expected board is built from the
        // rows alone, without the code under test.
        const Board moved = BoardFromRows(WithTileAndEmptySwapped(c.rows, c.tile));
        EXPECT_EQ(board.TilePos, moved.TilePos);
        EXPECT_EQ(board.EmptyPos, moved.EmptyPos);

        // No game is running in a new session, so the commit settles the cells without counting a
        // move.
        GameSession settingUp;
        CommitMove(board, settingUp);
        EXPECT_TRUE(SameLayout(board, moved));
    }
}

TEST(MoveRule, SecondClickOnTheSameTileSlidesItBack) {
    Board board = BoardFromRows(kEmptyInside);
    const Board before = board;
    EXPECT_EQ(TryMoveTile(board, 7), MoveDir::Left);
    // Nothing is committed between the clicks, so Cells still shows the old layout and the answer
    // has to come from the positions: 7 went from (3, 2) to (2, 2) and now has the empty cell on
    // its right.
    EXPECT_EQ(TryMoveTile(board, 7), MoveDir::Right);
    EXPECT_TRUE(SameLayout(board, before));
}

TEST(MoveRule, TileNumbersOutsideOneToFifteenNeverMove) {
    for (const int32_t tile : {0, 16, -1, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(tile);
        // This board makes 0 the telling number: its unused slot names (1, 1), right beside the
        // empty cell at (2, 1), so without a range check it would count as a neighbour. The
        // extreme values would index far outside TilePos.
        Board board = BoardFromRows(kEmptyOnTopEdge);
        const Board before = board;
        EXPECT_EQ(TryMoveTile(board, tile), MoveDir::None);
        EXPECT_TRUE(SameLayout(board, before));
    }
}

TEST(MoveRule, CommitMoveRewritesEveryCell) {
    Board board = BoardFromRows(kEmptyInside);
    // 99 is no tile's number, so a cell that the commit passed over would show up in the
    // comparison.
    board.Cells.fill(99);
    GameSession settingUp;
    CommitMove(board, settingUp);
    EXPECT_EQ(RowsOf(board), kEmptyInside);
}

// No tile is an empty optional rather than 0, since 0 is the number of the empty cell.
constexpr std::optional<int32_t> kNoTile;

struct DirectionCase {
    const char* what;
    Rows rows;
    MoveDir dir;
    std::optional<int32_t> expected;
};

// A direction takes the tile on the opposite side of the empty cell, so that it travels that way.
const DirectionCase kDirectionCases[] = {
    {"inside, right", kEmptyInside, MoveDir::Right, 5},
    {"inside, left", kEmptyInside, MoveDir::Left, 7},
    {"inside, down", kEmptyInside, MoveDir::Down, 2},
    {"inside, up", kEmptyInside, MoveDir::Up, 10},
    {"inside, none", kEmptyInside, MoveDir::None, kNoTile},
    {"left edge, right: the tile before it in reading order stays", kEmptyOnLeftEdge,
     MoveDir::Right, kNoTile},
    {"left edge, left", kEmptyOnLeftEdge, MoveDir::Left, 6},
    {"left edge, down", kEmptyOnLeftEdge, MoveDir::Down, 1},
    {"left edge, up", kEmptyOnLeftEdge, MoveDir::Up, 9},
    {"top edge, right: the unused slot of tile 0 names the same cell", kEmptyOnTopEdge,
     MoveDir::Right, 1},
    {"top edge, left", kEmptyOnTopEdge, MoveDir::Left, 3},
    {"top edge, down", kEmptyOnTopEdge, MoveDir::Down, kNoTile},
    {"top edge, up", kEmptyOnTopEdge, MoveDir::Up, 6},
    {"top left corner, right", kEmptyInTopLeftCorner, MoveDir::Right, kNoTile},
    {"top left corner, left", kEmptyInTopLeftCorner, MoveDir::Left, 2},
    {"top left corner, down", kEmptyInTopLeftCorner, MoveDir::Down, kNoTile},
    {"top left corner, up", kEmptyInTopLeftCorner, MoveDir::Up, 5},
    {"bottom right corner, right", kSolvedRows, MoveDir::Right, 15},
    {"bottom right corner, left", kSolvedRows, MoveDir::Left, kNoTile},
    {"bottom right corner, down", kSolvedRows, MoveDir::Down, 12},
    {"bottom right corner, up", kSolvedRows, MoveDir::Up, kNoTile},
};

TEST(MoveRule, ADirectionMovesTheTileOnTheFarSideOfTheEmptyCellOrNone) {
    for (const DirectionCase& c : kDirectionCases) {
        SCOPED_TRACE(c.what);
        const Board board = BoardFromRows(c.rows);
        EXPECT_EQ(TileMovingToward(board, c.dir), c.expected);
    }
}

// Wherever the empty cell stands, the tile a direction names is one that the move rule slides that
// way, and where it names none, no tile slides that way.
TEST(MoveRule, TheTileADirectionNamesIsTheOneTheMoveRuleSlidesThatWay) {
    for (int32_t emptyIndex = 0; emptyIndex < kCellCount; ++emptyIndex) {
        Rows rows = kSolvedRows;
        // The empty cell starts at the back, so this puts it at emptyIndex and that cell's tile in
        // the corner; at index 15 the swap changes nothing. Some of these boards, such as the one
        // for index 10, cannot be reached by sliding, which does not matter for a single move.
        std::swap(rows[emptyIndex], rows.back());
        const Board board = BoardFromRows(rows);
        for (const MoveDir dir : {MoveDir::Right, MoveDir::Left, MoveDir::Down, MoveDir::Up}) {
            SCOPED_TRACE(testing::Message()
                         << "empty cell " << board.EmptyPos << ", " << testing::PrintToString(dir));
            const std::optional<int32_t> named = TileMovingToward(board, dir);
            for (int32_t tile = 1; tile <= kTileCount; ++tile) {
                // Each tile is tried on a fresh copy, as a successful move would change the
                // positions for the next one.
                Board moved = board;
                // Comparing the two conditions checks both directions at once: the named tile has
                // to slide this way, and the other tiles must not. An empty optional equals no
                // number, so where nothing is named, no tile may slide this way.
                EXPECT_EQ(TryMoveTile(moved, tile) == dir, named == tile) << "tile " << tile;
            }
        }
    }
}

TEST(MoveRule, MovesWhileSettingUpChangeTheBoardButAreNotCounted) {
    Board board = BoardFromRows(kSolvedRows);
    GameSession session;
    session.MoveCount = 5;  // neither grows nor resets while the game is set up
    // Listens from before the first move, so the empty log at the end speaks for both commits,
    // including the one that restores the solved layout.
    Notifications notes(session);

    // Tile 12 stands at (4, 3), just above the empty corner (4, 4), so the two change places.
    ASSERT_EQ(TryMoveTile(board, 12), MoveDir::Down);
    CommitMove(board, session);
    EXPECT_EQ(board.TilePos[12], (CellPos{4, 4}));
    EXPECT_EQ(board.EmptyPos, (CellPos{4, 3}));
    EXPECT_EQ(RowsOf(board), WithTileAndEmptySwapped(kSolvedRows, 12));

    // Back into the solved layout: still nothing is counted, checked or reported.
    ASSERT_EQ(TryMoveTile(board, 12), MoveDir::Up);
    CommitMove(board, session);
    EXPECT_EQ(RowsOf(board), kSolvedRows);
    EXPECT_EQ(session.MoveCount, 5);
    EXPECT_TRUE(notes.Log.empty());
}

TEST(MoveRule, RandomPlayKeepsEveryTileOnACellOfItsOwn) {
    constexpr uint32_t kSeed = 15015;
    constexpr int kClicks = 20000;
    AnnounceSeed(kSeed);
    Board board = BoardFromRows(kSolvedRows);
    GameSession session;
    // Makes CommitMove count the moves, which the comparison after the loop relies on.
    session.GameRunning = true;
    TilePicker picker(kSeed);
    int32_t moves = 0;

    for (int click = 1; click <= kClicks; ++click) {
        SCOPED_TRACE(testing::Message() << "seed " << kSeed << ", click " << click);
        const int32_t tile = picker.Next();
        const Board before = board;
        if (TryMoveTile(board, tile) == MoveDir::None) {
            ASSERT_TRUE(SameLayout(board, before));
            continue;
        }
        // Checked before the commit, when only the positions have changed. A pass also means that
        // the checks below can use them to look up cells.
        ASSERT_TRUE(TilesOnDistinctCells(board));
        ASSERT_EQ(board.TilePos[tile], before.EmptyPos);
        CommitMove(board, session);
        ++moves;
        ASSERT_TRUE(CellsAgreeWithPositions(board));
        for (int32_t t = 1; t <= kTileCount; ++t) {
            // Both sides are compared as truth values, so a tile wrongly reported at home fails
            // just like one wrongly reported away.
            ASSERT_EQ(HomeHoldsTile(board, t), board.TilePos[t] == HomeCell(t)) << "tile " << t;
        }
    }
    EXPECT_EQ(session.MoveCount, moves);
    // Keeps the run from passing with hardly a move made: more than 2000 of the 20000 clicks must
    // slide a tile. Even in a corner the empty cell has two neighbours, so an even pick among 15
    // tiles would give about 2667.
    EXPECT_GT(moves, kClicks / 10);
}

}  // namespace
