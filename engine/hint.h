#pragma once

#include <cstdint>
#include <optional>

#include "board.h"
#include "solver.h"

// What a hint shows: the tile to slide first on the shortest way home and the way it slides.
struct Hint {
    int32_t Tile = 0;
    MoveDir Dir = MoveDir::None;
    // The moves the win still needs by the shortest way.
    int32_t MovesLeft = 0;
    // The board stands in order before the game has been won. The win comes only with a move, so
    // the tile slides away and back again: two moves.
    bool InOrderBeforeWin = false;
    friend bool operator==(const Hint&, const Hint&) = default;
};

// The hint the way gives on this board. None unless the way was found for this board: its first
// tile stands beside the empty cell, or the way is empty and the board in order.
std::optional<Hint> HintOnWay(const Board& board, const ShortestWay& way);
