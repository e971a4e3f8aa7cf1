#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The board's geometry, said once for the board, the moves, solvability, the pattern tables, the
// heuristic and the solver: where each cell stands, which cells touch, where each tile belongs.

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

// The way a tile travels on screen; the empty cell travels the opposite way.
enum class MoveDir { None, Right, Left, Down, Up };

// Cells are also numbered in reading order, row after row from the top left: cell (x, y) is
// number 4·(y − 1) + x − 1, from 0 to 15.
constexpr int32_t CellNumber(CellPos cell) {
    return (cell.Row - 1) * kBoardSide + cell.Col - 1;
}
constexpr int32_t ColumnOf(int32_t cellNumber) {
    return cellNumber % kBoardSide + 1;
}
constexpr int32_t RowOf(int32_t cellNumber) {
    return cellNumber / kBoardSide + 1;
}
constexpr CellPos CellAtNumber(int32_t cellNumber) {
    return {ColumnOf(cellNumber), RowOf(cellNumber)};
}
constexpr bool OnBoard(CellPos cell) {
    return cell.Col >= 1 && cell.Col <= kBoardSide && cell.Row >= 1 && cell.Row <= kBoardSide;
}

// Tile t belongs on cell number t − 1, and the empty cell on the last one.
constexpr int32_t HomeNumber(int32_t tile) {
    return tile == kEmptyCell ? kCellCount - 1 : tile - 1;
}
constexpr CellPos HomeCell(int32_t tile) {
    return CellAtNumber(HomeNumber(tile));
}
// The tile whose home the cell is: 0 for the last cell, the empty cell's home.
constexpr int32_t TileAtHome(int32_t cellNumber) {
    return cellNumber == kCellCount - 1 ? kEmptyCell : cellNumber + 1;
}

// The way from a cell to a neighbour in its row or column; None for any other pair.
constexpr MoveDir DirectionBetween(CellPos from, CellPos to) {
    if (from.Row == to.Row && to.Col == from.Col + 1) {
        return MoveDir::Right;
    }
    if (from.Row == to.Row && to.Col == from.Col - 1) {
        return MoveDir::Left;
    }
    if (from.Col == to.Col && to.Row == from.Row + 1) {
        return MoveDir::Down;
    }
    if (from.Col == to.Col && to.Row == from.Row - 1) {
        return MoveDir::Up;
    }
    return MoveDir::None;
}

// The cell one step from `cell` the given way, which may lie beyond the edge.
constexpr CellPos Step(CellPos cell, MoveDir dir) {
    switch (dir) {
        case MoveDir::Right:
            return {cell.Col + 1, cell.Row};
        case MoveDir::Left:
            return {cell.Col - 1, cell.Row};
        case MoveDir::Down:
            return {cell.Col, cell.Row + 1};
        case MoveDir::Up:
            return {cell.Col, cell.Row - 1};
        case MoveDir::None:
            break;
    }
    return cell;
}

constexpr MoveDir Opposite(MoveDir dir) {
    switch (dir) {
        case MoveDir::Right:
            return MoveDir::Left;
        case MoveDir::Left:
            return MoveDir::Right;
        case MoveDir::Down:
            return MoveDir::Up;
        case MoveDir::Up:
            return MoveDir::Down;
        case MoveDir::None:
            break;
    }
    return MoveDir::None;
}

// Sets of cells as the bits of a number, bit n for cell number n, for the searches that handle
// many cells at once.
using CellSet = uint32_t;
inline constexpr CellSet kAllCells = (CellSet{1} << kCellCount) - 1;

constexpr CellSet CellBit(int32_t cellNumber) {
    return CellSet{1} << cellNumber;
}

constexpr CellSet ColumnCells(int32_t col) {
    CellSet cells = 0;
    for (int32_t row = 1; row <= kBoardSide; ++row) {
        cells |= CellBit(CellNumber({col, row}));
    }
    return cells;
}
inline constexpr CellSet kLeftColumn = ColumnCells(1);
inline constexpr CellSet kRightColumn = ColumnCells(kBoardSide);

// Every cell that touches one of `cells` in its row or column.
constexpr CellSet NeighbourSet(CellSet cells) {
    // A step along a row changes the number by one, a step along a column by a row's length.
    return (((cells & ~kRightColumn) << 1) | ((cells & ~kLeftColumn) >> 1) | (cells << kBoardSide) |
            (cells >> kBoardSide)) &
           kAllCells;
}

// A cell's neighbours by number, from the lowest: above, left, right, below.
struct Neighbours {
    std::array<int32_t, 4> Cells{};
    int32_t Count = 0;
};

constexpr Neighbours NeighboursOf(int32_t cellNumber) {
    Neighbours neighbours;
    for (CellSet cells = NeighbourSet(CellBit(cellNumber)); cells != 0; cells &= cells - 1) {
        neighbours.Cells[neighbours.Count++] = std::countr_zero(cells);
    }
    return neighbours;
}

// The two ways a position is written down. Cell by cell in reading order: a tile number from 1 to
// 15, or 0 for the empty cell, on each cell number.
using ReadingCells = std::array<int32_t, kCellCount>;
// Tile by tile: element t is tile t's cell number, element 0 the empty cell's.
using TileCells = std::array<uint8_t, kCellCount>;

// The same position tile by tile; the cells must hold each of 0 to 15 once.
constexpr TileCells TileCellsOf(const ReadingCells& cells) {
    TileCells tileCells{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        tileCells[cells[cell]] = static_cast<uint8_t>(cell);
    }
    return tileCells;
}
