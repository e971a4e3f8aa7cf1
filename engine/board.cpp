#include "board.h"

CellPos HomeCell(int32_t tile) {
    return {(tile - 1) % kBoardSide + 1, (tile - 1) / kBoardSide + 1};
}

static int32_t CellIndex(CellPos cell) {
    return (cell.Col - 1) * kBoardSide + (cell.Row - 1);
}

int32_t& CellAt(Board& board, CellPos cell) {
    return board.Cells[CellIndex(cell)];
}

int32_t CellAt(const Board& board, CellPos cell) {
    return board.Cells[CellIndex(cell)];
}

bool BesideEmptyCell(const Board& board, int32_t tile) {
    const int32_t dx = board.EmptyPos.Col - board.TilePos[tile].Col;
    const int32_t dy = board.EmptyPos.Row - board.TilePos[tile].Row;
    return dx * dx + dy * dy == 1;
}

// The four places beside the tile where the empty cell may stand are tested in a fixed order; the
// first that holds decides, and the tile and the empty cell change places.
MoveDir TryMoveTile(Board& board, int32_t tile) {
    if (tile < 1 || tile > kTileCount) {
        return MoveDir::None;
    }
    CellPos& t = board.TilePos[tile];
    CellPos& e = board.EmptyPos;
    if (e.Row == t.Row && e.Col == t.Col + 1) {  // the empty cell is just right of the tile
        --e.Col;
        ++t.Col;
        return MoveDir::Right;
    }
    if (e.Row == t.Row && e.Col == t.Col - 1) {  // just left
        ++e.Col;
        --t.Col;
        return MoveDir::Left;
    }
    if (e.Row == t.Row + 1 && e.Col == t.Col) {  // just below
        --e.Row;
        ++t.Row;
        return MoveDir::Down;
    }
    if (e.Row == t.Row - 1 && e.Col == t.Col) {  // just above
        ++e.Row;
        --t.Row;
        return MoveDir::Up;
    }
    return MoveDir::None;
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
