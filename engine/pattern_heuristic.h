#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "geometry.h"
#include "pattern_database.h"

// The solver's lower bound on the moves a board still needs: the tiles split into three disjoint
// patterns of 6, 6 and 3 tiles, whose tables add up. The goal reads the same when the board is
// mirrored across its main diagonal and every tile renamed after its mirrored home (2 ↔ 5, 3 ↔ 9,
// ...), so the same tables looked up on the mirror image give a second bound, and the larger of
// the two holds.

inline constexpr int32_t kPatternCount = 3;

class PatternHeuristic {
public:
    // Builds the tables; nothing once `cancel` is set.
    static std::optional<PatternHeuristic> Build(const std::atomic<bool>& cancel);

    // The program's one set of tables, built by the first call that is not cancelled and kept for
    // the program's life. Callers on other threads wait for a build under way; null when `cancel`
    // was set before the tables were ready.
    static const PatternHeuristic* Shared(const std::atomic<bool>& cancel);

    // Which pattern holds tile t on the board, and which one holds its namesake in the mirror.
    int32_t PatternOf(int32_t tile) const { return patternOf_[tile]; }
    int32_t MirrorPatternOf(int32_t tile) const { return mirrorPatternOf_[tile]; }

    // One pattern's share of the bound, on the board and on its mirror image.
    int32_t PatternBound(int32_t pattern, const TileCells& cells) const {
        return Lookup(lookups_[pattern], cells);
    }
    int32_t MirrorPatternBound(int32_t pattern, const TileCells& cells) const {
        return Lookup(mirrorLookups_[pattern], cells);
    }

    // The whole bound, computed afresh.
    int32_t LowerBound(const TileCells& cells) const;

    std::size_t SizeBytes() const { return sixTiles_.SizeBytes() + threeTiles_.SizeBytes(); }

private:
    // How one pattern's share is read: which tile of the board stands in for each tile of the
    // table, on which cell seen through a symmetry of the board. The size tells the table.
    struct PatternLookup {
        int32_t Size = 0;
        std::array<int32_t, kMaxPatternTiles> Tiles{};
        std::array<uint8_t, kCellCount> CellSeen{};
    };

    static constexpr int32_t kThreeTiles = 3;

    PatternHeuristic(PatternDatabase sixTiles, PatternDatabase threeTiles);

    int32_t Lookup(const PatternLookup& lookup, const TileCells& cells) const {
        PatternPlacement placement{};
        if (lookup.Size == kMaxPatternTiles) {
            for (int32_t i = 0; i < kMaxPatternTiles; ++i) {
                placement[i] = lookup.CellSeen[cells[lookup.Tiles[i]]];
            }
            return sixTiles_.LeastMoves(PlacementIndex<kMaxPatternTiles>(placement));
        }
        for (int32_t i = 0; i < kThreeTiles; ++i) {
            placement[i] = lookup.CellSeen[cells[lookup.Tiles[i]]];
        }
        return threeTiles_.LeastMoves(PlacementIndex<kThreeTiles>(placement));
    }

    PatternDatabase sixTiles_;
    PatternDatabase threeTiles_;
    std::array<PatternLookup, kPatternCount> lookups_{};
    std::array<PatternLookup, kPatternCount> mirrorLookups_{};
    std::array<int32_t, kCellCount> patternOf_{};
    std::array<int32_t, kCellCount> mirrorPatternOf_{};
};
