#pragma once

#include <optional>
#include <string>

#include "geometry.h"

// Why no sequence of moves brings these cells to the goal (1 to 15 in order, the empty cell last):
// a cell holding something other than 0 to 15, a number on two cells, or an odd permutation. None
// for a board that can be solved.
std::optional<std::string> WhyUnsolvable(const ReadingCells& cells);
