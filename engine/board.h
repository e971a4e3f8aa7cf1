#pragma once

#include <array>
#include <cstdint>

// The 4 × 4 board: where every tile stands, and the cell grid derived from that.

inline constexpr int32_t kBoardSide = 4;
inline constexpr int32_t kTileCount = 15;
inline constexpr int32_t kCellCount = kBoardSide * kBoardSide;
inline constexpr int32_t kEmptyCell = 0;  // the tile number a cell holds when it is empty

// Column 1 is the left edge, row 1 the top edge.
struct CellPos {
    int32_t Col = 1;
    int32_t Row = 1;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

struct Board {
    // Indexed by tile number 1..15; element 0 is never used, so tile numbers need no shifting.
    std::array<CellPos, kTileCount + 1> TilePos{};
    CellPos EmptyPos{};
    // Stored column by column: cell (x, y) is element (x − 1)·4 + (y − 1).
    std::array<int32_t, kCellCount> Cells{};
    // The cells in reading order, refilled by every solved check.
    std::array<int32_t, kCellCount> ReadingOrder{};
};

// The way a tile travels on screen; the empty cell travels the opposite way.
enum class MoveDir { None, Right, Left, Down, Up };

CellPos HomeCell(int32_t tile);
int32_t& CellAt(Board& board, CellPos cell);
int32_t CellAt(const Board& board, CellPos cell);

// Whether tile t (1..15) stands next to the empty cell in a row or a column, and so can move.
bool BesideEmptyCell(const Board& board, int32_t tile);

// Slides tile t into the empty cell when they are neighbours in a row or a column.
// Changes only TilePos[t] and EmptyPos; a tile outside 1..15 never moves.
MoveDir TryMoveTile(Board& board, int32_t tile);

// Rewrites all sixteen cells from TilePos and EmptyPos.
void RebuildCells(Board& board);

bool HomeHoldsTile(const Board& board, int32_t tile);
