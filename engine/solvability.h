#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board.h"

// A board written cell by cell in reading order, row after row from the top left: a tile number
// from 1 to 15, or 0 for the empty cell.
using ReadingCells = std::array<int32_t, kCellCount>;

// The cells of the board's tile positions and empty cell. A cell that no position names holds −1;
// of two positions naming one cell, the later tile's number stands there.
ReadingCells CellsInReadingOrder(const Board& board);

// Why no sequence of moves brings these cells to the goal (1 to 15 in order, the empty cell last):
// a cell holding something other than 0 to 15, a number on two cells, or an odd permutation. None
// for a board that can be solved.
std::optional<std::string> WhyUnsolvable(const ReadingCells& cells);
