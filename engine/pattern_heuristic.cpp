#include "pattern_heuristic.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The left and right halves of the top three rows, and the bottom row: tiles that block each
// other on their way home mostly share a pattern, whose table sees their detours. The right half
// is the left one mirrored left to right, tile for tile in this order, and so is the way home of
// every placement of it: one table serves both.
constexpr std::array<int32_t, 6> kLeftHalf{1, 2, 5, 6, 9, 10};
constexpr std::array<int32_t, 6> kRightHalf{4, 3, 8, 7, 12, 11};
constexpr std::array<int32_t, 3> kBottomRow{13, 14, 15};

using CellMap = std::array<uint8_t, kCellCount>;

// Where each cell is seen through a symmetry of the board that maps a cell (column, row) to
// another.
constexpr CellMap MapCells(CellPos (*map)(CellPos cell)) {
    CellMap cells{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        cells[cell] = static_cast<uint8_t>(CellNumber(map(CellAtNumber(cell))));
    }
    return cells;
}

constexpr CellMap kSame = MapCells([](CellPos cell) { return cell; });
constexpr CellMap kLeftRight = MapCells([](CellPos cell) {
    return CellPos{kBoardSide + 1 - cell.Col, cell.Row};
});
constexpr CellMap kDiagonal = MapCells([](CellPos cell) { return CellPos{cell.Row, cell.Col}; });

// The tile whose home is tile t's home mirrored across the main diagonal.
constexpr int32_t DiagonalTile(int32_t tile) {
    return TileAtHome(kDiagonal[HomeNumber(tile)]);
}

}  // namespace

PatternHeuristic::PatternHeuristic(PatternDatabase sixTiles, PatternDatabase threeTiles)
    : sixTiles_(std::move(sixTiles)), threeTiles_(std::move(threeTiles)) {
    struct Pattern {
        std::span<const int32_t> Tiles;
        const CellMap& Seen;
    };
    const std::array<Pattern, kPatternCount> patterns{{
        {kLeftHalf, kSame},
        {kRightHalf, kLeftRight},
        {kBottomRow, kSame},
    }};
    for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
        const Pattern& p = patterns[pattern];
        PatternLookup& lookup = lookups_[pattern];
        PatternLookup& mirror = mirrorLookups_[pattern];
        lookup.Size = mirror.Size = static_cast<int32_t>(p.Tiles.size());
        for (int32_t i = 0; i < lookup.Size; ++i) {
            const int32_t tile = p.Tiles[i];
            lookup.Tiles[i] = tile;
            patternOf_[tile] = pattern;
            // In the mirror image the pattern's tile stands on the mirrored cell of the tile
            // whose home mirrors its own.
            mirror.Tiles[i] = DiagonalTile(tile);
            mirrorPatternOf_[DiagonalTile(tile)] = pattern;
        }
        for (int32_t cell = 0; cell < kCellCount; ++cell) {
            lookup.CellSeen[cell] = p.Seen[cell];
            mirror.CellSeen[cell] = p.Seen[kDiagonal[cell]];
        }
    }
}

std::optional<PatternHeuristic> PatternHeuristic::Build(const std::atomic<bool>& cancel) {
    auto sixTiles = PatternDatabase::Build(kLeftHalf, cancel);
    if (!sixTiles) {
        return std::nullopt;
    }
    auto threeTiles = PatternDatabase::Build(kBottomRow, cancel);
    if (!threeTiles) {
        return std::nullopt;
    }
    return PatternHeuristic(std::move(*sixTiles), std::move(*threeTiles));
}

const PatternHeuristic* PatternHeuristic::Shared(const std::atomic<bool>& cancel) {
    static std::mutex building;
    static std::optional<PatternHeuristic> shared;
    const std::lock_guard lock(building);
    if (!shared) {
        shared = Build(cancel);
    }
    return shared ? &*shared : nullptr;
}

int32_t PatternHeuristic::LowerBound(const TileCells& cells) const {
    int32_t moves = 0;
    int32_t mirrorMoves = 0;
    for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
        moves += PatternBound(pattern, cells);
        mirrorMoves += MirrorPatternBound(pattern, cells);
    }
    return std::max(moves, mirrorMoves);
}
