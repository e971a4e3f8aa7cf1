/*
 * Checks how HintOnWay turns a board and a solver's way into a hint for the next move. Each row of
 * the table pairs a layout and a way with the expected hint, or with nullopt where the way does
 * not fit the board.
 */
#include "hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board_fixtures.h"

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup,
// next to Hint.
void PrintTo(const Hint& hint, std::ostream* os) {
    *os << "tile " << hint.Tile << ' ' << testing::PrintToString(hint.Dir) << ", " << hint.MovesLeft
        << " moves" << (hint.InOrderBeforeWin ? ", in order" : "");
}

namespace {

// clang-format off
// Two moves from the goal: 11 down, then 12 left.
constexpr Rows kTwoAway{
     1,  2,  3,  4,
     5,  6,  7,  8,
     9, 10,  0, 11,
    13, 14, 15, 12,
};
// clang-format on

ShortestWay Found(std::vector<int32_t> tiles) {
    ShortestWay way;
    way.Outcome = WayOutcome::Found;
    way.Tiles = std::move(tiles);
    return way;
}

struct HintCase {
    const char* what;
    Rows rows;
    ShortestWay way;
    std::optional<Hint> expected;
};

TEST(Hint, NamesTheWaysFirstTileAndHowItSlidesOrNothingWhereTheWayDoesNotFit) {
    ShortestWay refused;
    refused.Outcome = WayOutcome::Refused;
    // The way 7, 8, 12 shows how little of a way is examined: once 7 and 8 have moved, 12 is not
    // beside the empty cell, yet a hint is expected, made from the first tile and the length 3.
    const HintCase cases[] = {
        {"the first tile slides left", kTwoAway, Found({11, 12}), Hint{11, MoveDir::Left, 2}},
        {"the first tile slides down", kTwoAway, Found({7, 8, 12}), Hint{7, MoveDir::Down, 3}},
        {"in order before the win: away and back", kSolvedRows, Found({}),
         Hint{15, MoveDir::Right, 2, true}},
        {"the first tile is not beside the empty cell", kTwoAway, Found({12, 11}), std::nullopt},
        {"no tile of that number", kTwoAway, Found({0, 11}), std::nullopt},
        {"an empty way on a board out of order", kTwoAway, Found({}), std::nullopt},
        {"a board that was refused", kTwoAway, refused, std::nullopt},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(HintOnWay(BoardFromRows(c.rows), c.way), c.expected) << c.what;
    }
}

}  // namespace
