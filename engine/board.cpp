/*
 * Keeps the board's positions and the two views derived from them. A move changes positions only,
 * so the cell grid is out of date until RebuildCells runs, and HomeHoldsTile, which reads the
 * grid, must come after it. CellsInReadingOrder works from the positions and needs no rebuild.
 */
#include "board.h"

namespace {

constexpr int32_t kNoTile = -1;

int32_t GridIndex(CellPos cell) {
    // Column 2, row 3 gives 1 · 4 + 2 = 6, whereas its reading-order number is 9.
    return (cell.Col - 1) * kBoardSide + (cell.Row - 1);
}

}  // namespace

int32_t& CellAt(Board& board, CellPos cell) {
    return board.Cells[GridIndex(cell)];
}

int32_t CellAt(const Board& board, CellPos cell) {
    return board.Cells[GridIndex(cell)];
}

bool BesideEmptyCell(const Board& board, int32_t tile) {
    return WayToEmptyCell(board, tile) != MoveDir::None;
}

MoveDir WayToEmptyCell(const Board& board, int32_t tile) {
    return DirectionBetween(board.TilePos[tile], board.EmptyPos);
}

// The tile and the empty cell change places.
MoveDir TryMoveTile(Board& board, int32_t tile) {
    if (tile < 1 || tile > kTileCount) {
        return MoveDir::None;
    }
    const MoveDir dir = WayToEmptyCell(board, tile);
    if (dir != MoveDir::None) {
        // The empty cell takes the tile's old place before the next line overwrites it.
        board.EmptyPos = board.TilePos[tile];
        board.TilePos[tile] = Step(board.TilePos[tile], dir);
    }
    return dir;
}

void RebuildCells(Board& board) {
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        CellAt(board, board.TilePos[tile]) = tile;
    }
    CellAt(board, board.EmptyPos) = kEmptyCell;
}

bool HomeHoldsTile(const Board& board, int32_t tile) {
    return CellAt(board, HomeCell(tile)) == tile;
}

ReadingCells CellsInReadingOrder(const Board& board) {
    ReadingCells cells;
    cells.fill(kNoTile);
    for (int32_t number = kEmptyCell; number <= kTileCount; ++number) {
        const CellPos pos = number == kEmptyCell ? board.EmptyPos : board.TilePos[number];
        // A position off the board would index outside the array.
        if (OnBoard(pos)) {
            cells[CellNumber(pos)] = number;
        }
    }
    return cells;
}
