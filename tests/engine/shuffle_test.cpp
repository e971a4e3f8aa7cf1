/*
 * Checks the shuffle from its parts to the whole: how progress is rounded, the order of reports
 * and clicks, replay from a seed, counts that allow no picks, and how evenly TilePicker chooses.
 * RecordShuffle plays a shuffle on a solved board and returns its events and final layout, which
 * the order and replay tests compare. Seeds are fixed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "board_fixtures.h"
#include "game_session.h"
#include "levels.h"
#include "moves.h"
#include "new_game.h"

namespace {

TEST(ShufflePercent, RoundsToTheNearestWithHalvesToEven) {
    struct Case {
        int32_t pick;
        int32_t count;
        int32_t percent;
    };
    // The exact halves tell this rounding from the usual one: 25 of 5000 is 0.5 and gives 0, 1 of
    // 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    const Case cases[] = {
        {25, 5000, 0},   {75, 5000, 2},     {1, 50, 2},         {498, 500, 100},   {1, 180, 1},
        {1, 8, 12},      {3, 8, 38},        {4925, 5000, 98},   {4975, 5000, 100}, {2, 180, 1},
        {499, 500, 100}, {9949, 10000, 99}, {9950, 10000, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShufflePercent(c.pick, c.count), c.percent) << c.pick << " of " << c.count;
    }
    for (const Level& level : kLevels) {
        EXPECT_EQ(ShufflePercent(level.ShuffleCount, level.ShuffleCount), 100)
            << "last pick of " << level.ShuffleCount;
    }
}

// What a shuffle did, in order: a report is stored as its percentage, a click as minus the tile.
struct ShuffleRecord {
    // The sign keeps the two kinds apart in one list, since tiles start at 1 and percentages are
    // not negative.
    std::vector<int32_t> Events;
    Rows Final{};
};

ShuffleRecord RecordShuffle(int32_t count, uint32_t seed) {
    Board board = BoardFromRows(kSolvedRows);
    GameSession settingUp;
    ShuffleRecord record;
    Shuffle(
        count,
        [&](int32_t tile) {
            // Recorded before the move is tried, so picks of tiles that cannot move are in the
            // list too.
            record.Events.push_back(-tile);
            if (TryMoveTile(board, tile) != MoveDir::None) {
                CommitMove(board, settingUp);
            }
        },
        [&](int32_t percent) { record.Events.push_back(percent); }, seed);
    record.Final = RowsOf(board);
    return record;
}

TEST(Shuffle, ReportsEveryPickBeforeClickingIt) {
    constexpr uint32_t kSeed = 50;
    constexpr int32_t kPicks = kLevels[0].ShuffleCount;
    AnnounceSeed(kSeed);
    const ShuffleRecord record = RecordShuffle(kPicks, kSeed);

    // Must stop the test on failure, because the loop below indexes two events per pick: pick 1
    // reads events 0 and 1, pick 50 reads 98 and 99.
    ASSERT_EQ(record.Events.size(), 2u * kPicks);
    for (int32_t pick = 1; pick <= kPicks; ++pick) {
        SCOPED_TRACE(testing::Message() << "pick " << pick);
        EXPECT_EQ(record.Events[2 * pick - 2], 2 * pick) << "fifty picks report 2, 4, ... 100";
        const int32_t tile = -record.Events[2 * pick - 1];
        EXPECT_GE(tile, 1);
        EXPECT_LE(tile, kTileCount);
    }
}

TEST(Shuffle, TheSameSeedReplaysTheSameGame) {
    constexpr uint32_t kSeed = 10000;
    constexpr int32_t kPicks = kLevels[4].ShuffleCount;
    AnnounceSeed(kSeed);
    const ShuffleRecord first = RecordShuffle(kPicks, kSeed);
    const ShuffleRecord replay = RecordShuffle(kPicks, kSeed);
    const ShuffleRecord other = RecordShuffle(kPicks, kSeed + 1);

    EXPECT_EQ(replay.Events, first.Events);
    EXPECT_EQ(replay.Final, first.Final);
    EXPECT_NE(other.Events, first.Events);
    // A shuffle that did nothing would also replay identically, so the board must have left the
    // solved layout.
    EXPECT_NE(first.Final, kSolvedRows);
}

TEST(Shuffle, NoPicksForACountOfZeroOrLess) {
    for (const int32_t count : {0, -1, -5000, INT32_MIN}) {
        SCOPED_TRACE(count);
        int calls = 0;
        // Both callbacks raise the same counter, so neither a report nor a click may happen.
        Shuffle(
            count, [&](int32_t) { ++calls; }, [&](int32_t) { ++calls; }, 1);
        EXPECT_EQ(calls, 0);
    }
}

TEST(TilePicker, PicksEveryTileEquallyOften) {
    constexpr int kPicks = 150000;
    constexpr double kExpected = double{kPicks} / kTileCount;
    constexpr double kChiSquareBound = 36.12;  // 14 degrees of freedom at p = 0.001
    for (const uint32_t seed : {1u, 5489u, 20260214u, 0xFFFFFFFFu}) {
        AnnounceSeed(seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TilePicker picker(seed);
        std::array<int, kTileCount + 1> counts{};
        for (int i = 0; i < kPicks; ++i) {
            const int32_t tile = picker.Next();
            // These stop the test before a tile out of range can index past counts, whose element
            // 0 stays unused.
            ASSERT_GE(tile, 1);
            ASSERT_LE(tile, kTileCount);
            ++counts[tile];
        }
        double chiSquare = 0;
        for (int32_t tile = 1; tile <= kTileCount; ++tile) {
            const double deviation = counts[tile] - kExpected;
            // Each tile is expected 10000 times, so one drawn 10100 times adds 100 * 100 / 10000 =
            // 1 to the sum.
            chiSquare += deviation * deviation / kExpected;
        }
        EXPECT_LT(chiSquare, kChiSquareBound);
    }
}

}  // namespace
