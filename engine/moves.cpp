#include "moves.h"

#include "decimal.h"

std::optional<int32_t> TileMovingToward(const Board& board, MoveDir dir) {
    if (dir == MoveDir::None) {
        return std::nullopt;
    }
    const CellPos from = Step(board.EmptyPos, Opposite(dir));
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        if (board.TilePos[tile] == from) {
            return tile;
        }
    }
    return std::nullopt;  // beyond the edge: no tile stands there
}

void CommitMove(Board& board, GameSession& session) {
    RebuildCells(board);
    CountMoveAndCheckSolved(board, session);
}

void CountMoveAndCheckSolved(Board& board, GameSession& session) {
    if (!session.GameRunning) {
        return;
    }
    session.MoveCount += 1;
    if (session.OnMovesText) {
        session.OnMovesText(MovesText(session.MoveCount));
    }

    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        board.ReadingOrder[cell] = CellAt(board, CellAtNumber(cell));
    }
    // Every tile on its home cell, which leaves the empty cell in the last one. Merely ascending
    // cells would also accept the empty cell first with tiles 14 and 15 swapped behind it.
    bool solved = true;
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        solved = solved && board.ReadingOrder[HomeNumber(tile)] == tile;
    }
    if (solved && session.OnSolved) {
        session.OnSolved();
    }
}

std::u16string MovesText(int32_t moves) {
    return u"Ходов: " + Decimal(moves);
}
