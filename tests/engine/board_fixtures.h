#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "game_session.h"

// A layout written row by row as the player sees it: sixteen tile numbers, 0 for the empty cell.
using Rows = std::array<int32_t, kCellCount>;

// clang-format off
inline constexpr Rows kSolvedRows{
     1,  2,  3,  4,
     5,  6,  7,  8,
     9, 10, 11, 12,
    13, 14, 15,  0,
};
// clang-format on

// The board holding `rows`, its cells written straight from them.
Board BoardFromRows(const Rows& rows);

// The cells of `board` in reading order.
Rows RowsOf(const Board& board);

// Tile positions, empty cell and cells all equal.
testing::AssertionResult SameLayout(const Board& actual, const Board& expected);

// The fifteen tiles and the empty cell stand on sixteen distinct cells of the board.
testing::AssertionResult TilesOnDistinctCells(const Board& board);

// Every cell holds the tile whose position names it, and the empty cell holds 0.
testing::AssertionResult CellsAgreeWithPositions(const Board& board);

// Everything a session tells the game window, in the order it tells it.
class Notifications {
public:
    static constexpr std::u16string_view kSolved = u"<OnSolved>";

    explicit Notifications(GameSession& session);
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    std::vector<std::u16string> Log;
};

// Randomised tests run from a fixed seed; printing it lets a failure be replayed by hand.
void AnnounceSeed(uint32_t seed);

std::ostream& operator<<(std::ostream& os, CellPos cell);
void PrintTo(MoveDir dir, std::ostream* os);
