#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "board.h"
#include "board_fixtures.h"
#include "korf_instances.h"
#include "pattern_database.h"
#include "pattern_heuristic.h"
#include "solvability.h"
#include "solver.h"

// The solver reads boards as the tests write them, row by row.
static_assert(std::is_same_v<ReadingCells, Rows>);

namespace {

const std::atomic<bool> kNeverCancelled{false};

// Built once for the whole binary, which ctest runs as one test for that reason.
const PatternHeuristic& Tables() {
    static const PatternHeuristic* tables = PatternHeuristic::Shared(kNeverCancelled);
    return *tables;
}

// Clicks the tiles in turn; fails at a tile that cannot move.
testing::AssertionResult Follow(Board& board, const std::vector<int32_t>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (TryMoveTile(board, tiles[i]) == MoveDir::None) {
            return testing::AssertionFailure() << "click " << i + 1 << " of " << tiles.size()
                                               << ", tile " << tiles[i] << ", does not move";
        }
    }
    RebuildCells(board);
    return testing::AssertionSuccess();
}

// Every board within `maxMoves` moves of the goal with its distance, found by a breadth-first
// search of whole boards outward from the goal.
std::unordered_map<uint64_t, int32_t> BoardsNearGoal(int32_t maxMoves) {
    const auto pack = [](const ReadingCells& cells) {
        uint64_t packed = 0;
        for (int32_t cell : cells) {
            packed = packed << 4 | static_cast<uint64_t>(cell);
        }
        return packed;
    };
    std::unordered_map<uint64_t, int32_t> distance{{pack(kSolvedRows), 0}};
    std::vector<ReadingCells> level{kSolvedRows};
    for (int32_t moves = 1; moves <= maxMoves; ++moves) {
        std::vector<ReadingCells> next;
        for (const ReadingCells& cells : level) {
            const auto empty = std::find(cells.begin(), cells.end(), kEmptyCell) - cells.begin();
            const int32_t col = static_cast<int32_t>(empty) % kBoardSide;
            const int32_t row = static_cast<int32_t>(empty) / kBoardSide;
            const int32_t steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& step : steps) {
                const int32_t c = col + step[0];
                const int32_t r = row + step[1];
                if (c < 0 || c >= kBoardSide || r < 0 || r >= kBoardSide) {
                    continue;
                }
                ReadingCells moved = cells;
                std::swap(moved[empty], moved[r * kBoardSide + c]);
                if (distance.emplace(pack(moved), moves).second) {
                    next.push_back(moved);
                }
            }
        }
        level = std::move(next);
    }
    return distance;
}

ReadingCells Unpack(uint64_t packed) {
    ReadingCells cells{};
    for (int32_t cell = kCellCount - 1; cell >= 0; --cell) {
        cells[cell] = static_cast<int32_t>(packed & 0xF);
        packed >>= 4;
    }
    return cells;
}

// Within twelve moves every board is small work for the solver, and a whole-board search still
// finds them all: each length is checked against the true distance, and so is the bound.
TEST(Solver, AgreesWithBreadthFirstSearchWithinTwelveMoves) {
    const auto boards = BoardsNearGoal(12);
    std::cout << "[   INFO   ] " << boards.size() << " boards within 12 moves\n";
    for (const auto& [packed, distance] : boards) {
        const ReadingCells cells = Unpack(packed);
        EXPECT_LE(Tables().LowerBound(TileCellsOf(cells)), distance);
        const ShortestWay way = FindShortestWay(Tables(), cells, kNeverCancelled);
        ASSERT_EQ(way.Outcome, WayOutcome::Found);
        ASSERT_EQ(way.Length(), distance) << "board " << std::hex << packed;
        Board board = BoardFromRows(cells);
        ASSERT_TRUE(Follow(board, way.Tiles)) << "board " << std::hex << packed;
        ASSERT_EQ(RowsOf(board), kSolvedRows) << "board " << std::hex << packed;
    }
}

TEST(Solver, FindsThePublishedLengthsOfKorfsBoards) {
    // The quickest few of the hundred; bench/solver_bench solves them all.
    const int32_t quick[] = {12, 30, 42, 55};
    const auto instances = ReadKorfInstances(KorfInstancesPath());
    ASSERT_EQ(instances.size(), 100u);
    for (int32_t number : quick) {
        const KorfInstance& instance = instances[number - 1];
        ASSERT_EQ(instance.Number, number);
        const ShortestWay way = FindShortestWay(Tables(), instance.Cells, kNeverCancelled);
        ASSERT_EQ(way.Outcome, WayOutcome::Found) << "instance " << number;
        EXPECT_EQ(way.Length(), instance.Optimal) << "instance " << number;
        Board board = BoardFromRows(instance.Cells);
        EXPECT_TRUE(Follow(board, way.Tiles)) << "instance " << number;
        EXPECT_EQ(RowsOf(board), kSolvedRows) << "instance " << number;
    }
}

// A board a hundred random moves away from the goal, which leaves it some thirty moves away.
Board RandomBoard(std::mt19937& random) {
    Board board = BoardFromRows(kSolvedRows);
    std::uniform_int_distribution<int32_t> pick(1, kTileCount);
    for (int32_t moves = 0; moves < 100;) {
        moves += TryMoveTile(board, pick(random)) != MoveDir::None ? 1 : 0;
    }
    RebuildCells(board);
    return board;
}

// The path solves the board in as many clicks as the length says, its first click brings the
// board one move nearer, and the way after a move, followed or not, is the fresh one's.
TEST(Solver, GivesPathsThatSolveAndHintsThatBringTheGoalNearer) {
    const uint32_t seed = std::random_device{}();
    AnnounceSeed(seed);
    std::mt19937 random(seed);
    for (int32_t round = 0; round < 5; ++round) {
        const Board start = RandomBoard(random);
        const ShortestWay way = FindShortestWay(Tables(), start, kNeverCancelled);
        ASSERT_EQ(way.Outcome, WayOutcome::Found);
        ASSERT_GT(way.Length(), 0);

        Board board = start;
        ASSERT_TRUE(Follow(board, way.Tiles));
        EXPECT_EQ(RowsOf(board), kSolvedRows);

        Board hinted = start;
        ASSERT_TRUE(Follow(hinted, {way.Tiles.front()}));
        const std::optional<ShortestWay> afterHint = FollowWay(way, way.Tiles.front());
        ASSERT_TRUE(afterHint);
        EXPECT_EQ(FindShortestWay(Tables(), hinted, kNeverCancelled).Length(), way.Length() - 1);
        EXPECT_EQ(afterHint->Length(), way.Length() - 1);
        EXPECT_TRUE(Follow(hinted, afterHint->Tiles));
        EXPECT_EQ(RowsOf(hinted), kSolvedRows);

        for (int32_t tile = 1; tile <= kTileCount; ++tile) {
            if (tile == way.Tiles.front() || !BesideEmptyCell(start, tile)) {
                continue;
            }
            Board other = start;
            ASSERT_TRUE(Follow(other, {tile}));
            EXPECT_FALSE(FollowWay(way, tile)) << "after tile " << tile;
            const ShortestWay afterOther =
                FindShortestWayAfterDetour(Tables(), way, other, kNeverCancelled);
            const ShortestWay fresh = FindShortestWay(Tables(), other, kNeverCancelled);
            EXPECT_EQ(afterOther.Length(), fresh.Length()) << "after tile " << tile;
            EXPECT_EQ(std::abs(fresh.Length() - way.Length()), 1) << "after tile " << tile;
            EXPECT_TRUE(Follow(other, afterOther.Tiles)) << "after tile " << tile;
            EXPECT_EQ(RowsOf(other), kSolvedRows) << "after tile " << tile;
        }
    }
}

TEST(Solver, RefusesBoardsThatAreNoPermutationOrOdd) {
    struct Case {
        const char* what;
        Rows rows;
        const char* named;  // what the reason must name
    };
    // clang-format off
    const Case cases[] = {
        {"tile 5 twice", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 5, 0}, "tile 5"},
        {"two empty cells", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0}, "empty"},
        {"a tile 16", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 0}, "16"},
        {"a tile -1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1, 15, 0}, "-1"},
        {"14 and 15 swapped", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 0}, "odd"},
        {"1 and 2 swapped, the empty cell moved", {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15}, "odd"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ShortestWay way = FindShortestWay(Tables(), c.rows, kNeverCancelled);
        EXPECT_EQ(way.Outcome, WayOutcome::Refused) << c.what;
        EXPECT_NE(way.Refusal.find(c.named), std::string::npos) << c.what << ": " << way.Refusal;
        EXPECT_TRUE(way.Tiles.empty()) << c.what;
        EXPECT_EQ(way.ExpandedNodes, 0u) << c.what;
    }

    Board twoOnOneCell = BoardFromRows(kSolvedRows);
    twoOnOneCell.TilePos[7] = twoOnOneCell.TilePos[8];
    EXPECT_EQ(FindShortestWay(Tables(), twoOnOneCell, kNeverCancelled).Outcome,
              WayOutcome::Refused);
}

// The slowest of Korf's boards for this solver, so that no search ends before the flag is seen.
ReadingCells HardBoard() {
    return ReadKorfInstances(KorfInstancesPath())[59].Cells;
}

// Long enough for the search to be under way, most of the time: the outcome is the same when it
// is not.
constexpr std::chrono::milliseconds kWhileSearching{20};

TEST(Solver, StopsWhenCancelled) {
    const std::atomic<bool> cancelled{true};
    const ShortestWay before = FindShortestWay(Tables(), HardBoard(), cancelled);
    EXPECT_EQ(before.Outcome, WayOutcome::Cancelled);
    EXPECT_TRUE(before.Tiles.empty());

    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        std::this_thread::sleep_for(kWhileSearching);
        cancel = true;
    });
    const ShortestWay during = FindShortestWay(Tables(), HardBoard(), cancel);
    canceller.join();
    EXPECT_EQ(during.Outcome, WayOutcome::Cancelled);
    EXPECT_TRUE(during.Tiles.empty());
}

TEST(PatternTables, BuildStopsWhenCancelled) {
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(PatternHeuristic::Build(cancelled));

    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        std::this_thread::sleep_for(kWhileSearching);
        cancel = true;
    });
    const int32_t tiles[] = {1, 2, 5, 6, 9, 10};
    EXPECT_FALSE(PatternDatabase::Build(tiles, cancel));
    canceller.join();
}

// The bottom row's table against a search of its own: states of the three tiles and the empty
// cell, where the empty cell passes a free cell for nothing and a pattern tile for one move,
// searched outward from every state with the tiles at home. A table entry is the least over the
// empty cell's cells.
TEST(PatternTables, HoldTheFewestPatternMovesOfEveryPlacement) {
    constexpr int32_t kTiles[] = {13, 14, 15};
    const auto table = PatternDatabase::Build(kTiles, kNeverCancelled);
    ASSERT_TRUE(table);

    // State: the three tiles' cells and the empty cell's, four bits each.
    const auto cellOf = [](uint32_t state, int32_t i) { return (state >> (4 * i)) & 0xF; };
    std::vector<int32_t> moves(1u << 16, -1);
    std::deque<uint32_t> queue;
    const uint32_t home = 12 | 13 << 4 | 14 << 8;
    for (uint32_t empty = 0; empty < 12; ++empty) {
        moves[home | empty << 12] = 0;
        queue.push_back(home | empty << 12);
    }
    while (!queue.empty()) {
        const uint32_t state = queue.front();
        queue.pop_front();
        const auto empty = static_cast<int32_t>(cellOf(state, 3));
        for (const int32_t step : {-kBoardSide, kBoardSide, -1, 1}) {
            const int32_t next = empty + step;
            if (next < 0 || next >= kCellCount ||
                (std::abs(step) == 1 && next / kBoardSide != empty / kBoardSide)) {
                continue;
            }
            uint32_t moved = (state & 0x0FFF) | static_cast<uint32_t>(next) << 12;
            int32_t cost = 0;
            for (int32_t i = 0; i < 3; ++i) {
                if (static_cast<int32_t>(cellOf(state, i)) == next) {
                    moved = (moved & ~(0xFu << (4 * i))) | static_cast<uint32_t>(empty) << (4 * i);
                    cost = 1;
                }
            }
            if (moves[moved] == -1 || moves[state] + cost < moves[moved]) {
                moves[moved] = moves[state] + cost;
                cost == 0 ? queue.push_front(moved) : queue.push_back(moved);
            }
        }
    }

    int32_t placements = 0;
    for (uint32_t state = 0; state < (1u << 12); ++state) {
        const PatternPlacement cells{static_cast<uint8_t>(cellOf(state, 0)),
                                     static_cast<uint8_t>(cellOf(state, 1)),
                                     static_cast<uint8_t>(cellOf(state, 2))};
        if (cells[0] == cells[1] || cells[0] == cells[2] || cells[1] == cells[2]) {
            continue;
        }
        int32_t fewest = -1;
        for (uint32_t empty = 0; empty < kCellCount; ++empty) {
            const int32_t found = moves[state | empty << 12];
            if (found >= 0 && (fewest < 0 || found < fewest)) {
                fewest = found;
            }
        }
        ++placements;
        ASSERT_EQ(table->LeastMoves(PlacementIndex<3>(cells)), fewest)
            << "tiles 13, 14, 15 on cells " << int{cells[0]} << ", " << int{cells[1]} << ", "
            << int{cells[2]};
    }
    EXPECT_EQ(placements, 16 * 15 * 14);
}

// The board mirrored across its main diagonal, every tile renamed after its mirrored home: the
// goal mirrored is the goal, so the board and its mirror are equally far from it.
Rows MirroredAcrossTheDiagonal(const Rows& rows) {
    const auto renamed = [](int32_t tile) {
        if (tile == kEmptyCell) {
            return kEmptyCell;
        }
        const int32_t col = (tile - 1) % kBoardSide;
        const int32_t row = (tile - 1) / kBoardSide;
        return col * kBoardSide + row + 1;
    };
    Rows mirrored{};
    for (int32_t row = 0; row < kBoardSide; ++row) {
        for (int32_t col = 0; col < kBoardSide; ++col) {
            mirrored[col * kBoardSide + row] = renamed(rows[row * kBoardSide + col]);
        }
    }
    return mirrored;
}

// The bound takes the larger of its tables' sum on the board and on the mirror, so a board and its
// mirror have the same bound; a wrong mirror lookup breaks that long before it slows a search.
TEST(PatternTables, BoundABoardAndItsDiagonalMirrorAlike) {
    const uint32_t seed = std::random_device{}();
    AnnounceSeed(seed);
    std::mt19937 random(seed);
    std::vector<Rows> boards;
    for (const KorfInstance& instance : ReadKorfInstances(KorfInstancesPath())) {
        boards.push_back(instance.Cells);
    }
    for (int32_t round = 0; round < 100; ++round) {
        boards.push_back(RowsOf(RandomBoard(random)));
    }
    for (const Rows& rows : boards) {
        const Rows mirrored = MirroredAcrossTheDiagonal(rows);
        ASSERT_FALSE(WhyUnsolvable(mirrored));
        EXPECT_EQ(Tables().LowerBound(TileCellsOf(rows)),
                  Tables().LowerBound(TileCellsOf(mirrored)))
            << testing::PrintToString(rows);
    }
    EXPECT_EQ(MirroredAcrossTheDiagonal(kSolvedRows), kSolvedRows);
}

TEST(PatternTables, NeedNoMovesAtTheGoalOnly) {
    EXPECT_EQ(Tables().LowerBound(TileCellsOf(kSolvedRows)), 0);
    // One move away: whichever tile moved left its home, and the bound sees it.
    Board oneAway = BoardFromRows(kSolvedRows);
    ASSERT_TRUE(Follow(oneAway, {15}));
    EXPECT_EQ(Tables().LowerBound(TileCellsOf(CellsInReadingOrder(oneAway))), 1);
}

}  // namespace
