/*
 * Converts between layouts written row by row and the game's Board, and gives the tests checks
 * that explain what differs. BoardFromRows and RowsOf both go through ReadingPos, so a layout
 * converts there and back unchanged. Each check stops at the first mismatch and reports that one
 * alone.
 */
#include "board_fixtures.h"

#include <iostream>

namespace {

// Columns and rows count from 1: index 6 gives column 6 % 4 + 1 = 3 and row 6 / 4 + 1 = 2.
CellPos ReadingPos(int32_t index) {
    return {index % kBoardSide + 1, index / kBoardSide + 1};
}

}  // namespace

std::ostream& operator<<(std::ostream& os, CellPos cell) {
    return os << '(' << cell.Col << ", " << cell.Row << ')';
}

Board BoardFromRows(const Rows& rows) {
    Board board;
    for (int32_t index = 0; index < kCellCount; ++index) {
        // The number indexes TilePos, so rows may hold only 0 to 15. The empty cell goes to
        // EmptyPos, and slot 0 of TilePos is not written here.
        const int32_t tile = rows[index];
        const CellPos cell = ReadingPos(index);
        (tile == kEmptyCell ? board.EmptyPos : board.TilePos[tile]) = cell;
        CellAt(board, cell) = tile;
    }
    return board;
}

Rows RowsOf(const Board& board) {
    Rows rows{};
    for (int32_t index = 0; index < kCellCount; ++index) {
        rows[index] = CellAt(board, ReadingPos(index));
    }
    return rows;
}

testing::AssertionResult SameLayout(const Board& actual, const Board& expected) {
    if (actual.TilePos != expected.TilePos) {
        return testing::AssertionFailure() << "tile positions differ";
    }
    if (actual.EmptyPos != expected.EmptyPos) {
        return testing::AssertionFailure()
               << "empty cell " << actual.EmptyPos << ", expected " << expected.EmptyPos;
    }
    // Cells are compared apart from the positions, because the two disagree between TryMoveTile
    // and CommitMove.
    if (actual.Cells != expected.Cells) {
        return testing::AssertionFailure() << "cells differ";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TilesOnDistinctCells(const Board& board) {
    std::array<bool, kCellCount> taken{};
    for (int32_t tile = kEmptyCell; tile <= kTileCount; ++tile) {
        const CellPos cell = tile == kEmptyCell ? board.EmptyPos : board.TilePos[tile];
        if (!OnBoard(cell)) {
            return testing::AssertionFailure() << "tile " << tile << " off the board at " << cell;
        }
        // OnBoard has passed by now, which keeps the index within 0 to 15: cell (3, 2) gives 1 * 4
        // + 2 = 6.
        const auto index = (cell.Row - 1) * kBoardSide + (cell.Col - 1);
        if (taken[index]) {
            return testing::AssertionFailure() << "tile " << tile << " shares cell " << cell;
        }
        taken[index] = true;
    }
    return testing::AssertionSuccess();
}

// Looks into Cells at the stored positions, so these must lie on the board, which
// TilesOnDistinctCells checks.
testing::AssertionResult CellsAgreeWithPositions(const Board& board) {
    for (int32_t tile = 1; tile <= kTileCount; ++tile) {
        if (CellAt(board, board.TilePos[tile]) != tile) {
            return testing::AssertionFailure()
                   << "cell " << board.TilePos[tile] << " holds "
                   << CellAt(board, board.TilePos[tile]) << ", not tile " << tile;
        }
    }
    if (CellAt(board, board.EmptyPos) != kEmptyCell) {
        return testing::AssertionFailure()
               << "empty cell " << board.EmptyPos << " holds " << CellAt(board, board.EmptyPos);
    }
    return testing::AssertionSuccess();
}

Notifications::Notifications(GameSession& session) {
    // Both callbacks keep a pointer to this object, so the session must not call them once it is
    // destroyed.
    session.OnMovesText = [this](const std::u16string& text) { Log.push_back(text); };
    session.OnSolved = [this] { Log.emplace_back(kSolved); };
}

void AnnounceSeed(uint32_t seed) {
    std::cout << "[   SEED   ] " << seed << '\n';
}

void PrintTo(MoveDir dir, std::ostream* os) {
    // Indexed by the value of MoveDir, so the names must stay in the enum's order.
    static constexpr const char* kNames[] = {"None", "Right", "Left", "Down", "Up"};
    *os << kNames[static_cast<int>(dir)];
}
