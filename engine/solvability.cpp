#include "solvability.h"

#include <cstdlib>

namespace {

constexpr int32_t kNoCell = -1;

std::string NameCell(int32_t cell) {
    return "cell " + std::to_string(cell) + " (column " + std::to_string(ColumnOf(cell)) +
           ", row " + std::to_string(RowOf(cell)) + ")";
}

std::string NameNumber(int32_t number) {
    return number == kEmptyCell ? "the empty cell" : "tile " + std::to_string(number);
}

// A move swaps the empty cell with a neighbour: one transposition, and the empty cell's distance
// from its home changes by one. So the parity of the permutation plus that distance never changes,
// and it is even at the goal.
bool EvenParity(const ReadingCells& cells) {
    ReadingCells homes{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        homes[cell] = HomeNumber(cells[cell]);
    }
    int32_t transpositions = 0;
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        while (homes[cell] != cell) {
            std::swap(homes[cell], homes[homes[cell]]);
            ++transpositions;
        }
    }
    const int32_t empty = TileCellsOf(cells)[kEmptyCell];
    const int32_t emptyHome = HomeNumber(kEmptyCell);
    const int32_t emptyDistance =
        std::abs(ColumnOf(empty) - ColumnOf(emptyHome)) + std::abs(RowOf(empty) - RowOf(emptyHome));
    return (transpositions + emptyDistance) % 2 == 0;
}

}  // namespace

std::optional<std::string> WhyUnsolvable(const ReadingCells& cells) {
    std::array<int32_t, kCellCount> cellOf;
    cellOf.fill(kNoCell);
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t number = cells[cell];
        if (number < kEmptyCell || number > kTileCount) {
            return NameCell(cell) + " holds " + std::to_string(number) +
                   ", but a cell holds a tile from 1 to 15 or 0 for the empty cell";
        }
        if (cellOf[number] != kNoCell) {
            return NameNumber(number) + " is on both " + NameCell(cellOf[number]) + " and " +
                   NameCell(cell);
        }
        cellOf[number] = cell;
    }
    if (!EvenParity(cells)) {
        return "the tiles are an odd permutation of the goal, which no moves can reach: two tiles "
               "would have to trade places";
    }
    return std::nullopt;
}
