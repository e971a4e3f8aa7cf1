#pragma once

#include <array>
#include <cstdint>

#include "geometry.h"

// The 4 × 4 board: where every tile stands, and the cell grid derived from that.

struct Board {
    // Indexed by tile number 1..15; element 0 is never used, so tile numbers need no shifting.
    std::array<CellPos, kTileCount + 1> TilePos{};
    CellPos EmptyPos{};
    // Stored column by column: cell (x, y) is element (x − 1)·4 + (y − 1).
    std::array<int32_t, kCellCount> Cells{};
    // The cells in reading order, refilled by every solved check.
    std::array<int32_t, kCellCount> ReadingOrder{};
};

int32_t& CellAt(Board& board, CellPos cell);
int32_t CellAt(const Board& board, CellPos cell);

// Whether tile t (1..15) stands next to the empty cell in a row or a column, and so can move.
bool BesideEmptyCell(const Board& board, int32_t tile);

// The way tile t (1..15) would slide into the empty cell; None when it stands elsewhere.
MoveDir WayToEmptyCell(const Board& board, int32_t tile);

// Slides tile t into the empty cell when they are neighbours in a row or a column.
// Changes only TilePos[t] and EmptyPos; a tile outside 1..15 never moves.
MoveDir TryMoveTile(Board& board, int32_t tile);

// Rewrites all sixteen cells from TilePos and EmptyPos.
void RebuildCells(Board& board);

bool HomeHoldsTile(const Board& board, int32_t tile);

// The board's tile positions and empty cell in reading order; its cell grid is not read. A cell
// that no position names holds −1; of two positions naming one cell, the later tile's number
// stands there.
ReadingCells CellsInReadingOrder(const Board& board);
