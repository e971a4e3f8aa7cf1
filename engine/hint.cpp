/*
 * Turns a solver's way into the hint for the board as it stands now. The way may belong to another
 * position, so its first tile is checked against the board before a hint is given.
 */
#include "hint.h"

#include "moves.h"

namespace {

// Away and back.
constexpr int32_t kInOrderMoves = 2;

// The empty cell needs no test: with fifteen tiles at home, only its own cell is left.
bool InOrder(const Board& board) {
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        if (board.TilePos[tile] != HomeCell(tile)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Hint> HintOnWay(const Board& board, const ShortestWay& way) {
    if (way.Outcome != WayOutcome::Found) {
        return std::nullopt;
    }
    if (way.Tiles.empty()) {
        if (!InOrder(board)) {
            return std::nullopt;
        }
        // The empty cell is in the bottom right corner, with a tile on its left.
        const int32_t away = *TileMovingToward(board, MoveDir::Right);
        return Hint{away, MoveDir::Right, kInOrderMoves, true};
    }
    const int32_t tile = way.Tiles.front();
    // Checked first because WayToEmptyCell uses the number as an index.
    if (tile < 1 || tile > kTileCount) {
        return std::nullopt;
    }
    const MoveDir dir = WayToEmptyCell(board, tile);
    if (dir == MoveDir::None) {
        return std::nullopt;
    }
    return Hint{tile, dir, way.Length(), false};
}
