#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry.h"

// One table of an additive heuristic: for every placement of a few tiles (the pattern) on the
// sixteen cells, the fewest moves of those tiles that bring them all home. Moves of the other tiles
// cost nothing, so the tables of disjoint patterns add up to a lower bound on a board's solution.
// The empty cell is taken into account: it walks freely through the cells the pattern leaves free,
// but it cannot pass through a pattern tile, which makes the bound tighter than letting a tile
// slide into any free neighbour. The table holds the least over where the empty cell stands, so a
// lookup needs the pattern's cells alone.
// Cells are numbered in reading order, as `geometry.h` numbers them.

inline constexpr int32_t kMaxPatternTiles = 6;

// Where each tile of a pattern stands, in the pattern's order of tiles.
using PatternPlacement = std::array<uint8_t, kMaxPatternTiles>;

// The table's index of a placement of N tiles: each tile's cell counted among the cells the tiles
// before it leave, as digits of a mixed radix 16, 15, 14, ..., so the 16!/(16 − N)! placements fill
// the table without gaps.
template <int32_t N>
inline uint32_t PlacementIndex(const PatternPlacement& cells) {
    uint32_t index = 0;
    for (int32_t i = 0; i < N; ++i) {
        uint32_t rank = cells[i];
        for (int32_t j = 0; j < i; ++j) {
            rank -= cells[j] < cells[i] ? 1 : 0;
        }
        index = index * static_cast<uint32_t>(kCellCount - i) + rank;
    }
    return index;
}

class PatternDatabase {
public:
    // Builds the table of `tiles` (1 to 6 distinct tile numbers from 1 to 15) by a breadth-first
    // search back from their homes. Checks `cancel` as it goes and answers nothing once it is set.
    static std::optional<PatternDatabase> Build(std::span<const int32_t> tiles,
                                                const std::atomic<bool>& cancel);

    // The least number of pattern moves for the placement of this index.
    uint8_t LeastMoves(uint32_t index) const { return moves_[index]; }
    std::size_t SizeBytes() const { return moves_.size(); }

private:
    explicit PatternDatabase(std::vector<uint8_t> moves) : moves_(std::move(moves)) {}

    std::vector<uint8_t> moves_;
};
