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

// The tile moves when the empty cell is its neighbour in a row or a column, which is when the
// two are exactly one step apart. The shuffle's picks make that a coin toss the processor cannot
// predict, so the rule is worked out without branching on it.
MoveDir TryMoveTile(Board& board, int32_t tile) {
    if (tile < 1 || tile > kTileCount) {
        return MoveDir::None;
    }
    CellPos& t = board.TilePos[tile];
    CellPos& e = board.EmptyPos;
    const int32_t dx = e.Col - t.Col;
    const int32_t dy = e.Row - t.Row;
    const int32_t moves = BesideEmptyCell(board, tile) ? 1 : 0;
    t.Col += dx * moves;
    t.Row += dy * moves;
    e.Col -= dx * moves;
    e.Row -= dy * moves;
    // Indexed by (dx + 1) + 3·(dy + 1) for a neighbour; the centre, 4, stands for no move.
    static constexpr MoveDir kDirs[9] = {MoveDir::None, MoveDir::Up,   MoveDir::None,
                                         MoveDir::Left, MoveDir::None, MoveDir::Right,
                                         MoveDir::None, MoveDir::Down, MoveDir::None};
    return kDirs[moves ? (dx + 1) + 3 * (dy + 1) : 4];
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
