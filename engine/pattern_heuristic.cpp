#include "pattern_heuristic.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Two patterns of the left and right halves of the top three rows, and the bottom row: tiles that
// block each other on their way home mostly share a pattern, where their table sees the detours.
const std::vector<std::vector<int32_t>> kPartition{
    {1, 2, 5, 6, 9, 10},
    {3, 4, 7, 8, 11, 12},
    {13, 14, 15},
};

constexpr uint8_t MirroredCell(int32_t cell) {
    return static_cast<uint8_t>(cell % kBoardSide * kBoardSide + cell / kBoardSide);
}

// The tile whose home is tile t's home mirrored.
constexpr int32_t MirrorTile(int32_t tile) {
    return MirroredCell(tile - 1) + 1;
}

constexpr std::array<uint8_t, kCellCount> CellMapping(bool mirrored) {
    std::array<uint8_t, kCellCount> map{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        map[cell] = mirrored ? MirroredCell(cell) : static_cast<uint8_t>(cell);
    }
    return map;
}

}  // namespace

const PatternHeuristic::CellMap PatternHeuristic::kSameCell = CellMapping(false);
const PatternHeuristic::CellMap PatternHeuristic::kMirrorCell = CellMapping(true);

PatternHeuristic::PatternHeuristic(std::array<std::optional<PatternDatabase>, kPatternCount> tables)
    : tables_(std::move(tables)) {
    for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
        const std::vector<int32_t>& tiles = kPartition[pattern];
        Pattern& p = patterns_[pattern];
        p.Size = static_cast<int32_t>(tiles.size());
        for (int32_t i = 0; i < p.Size; ++i) {
            p.Tiles[i] = tiles[i];
            p.MirrorTiles[i] = MirrorTile(tiles[i]);
            patternOf_[tiles[i]] = pattern;
            mirrorPatternOf_[MirrorTile(tiles[i])] = pattern;
        }
    }
}

std::optional<PatternHeuristic> PatternHeuristic::Build(const std::atomic<bool>& cancel) {
    std::array<std::optional<PatternDatabase>, kPatternCount> tables;
    for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
        tables[pattern] = PatternDatabase::Build(kPartition[pattern], cancel);
        if (!tables[pattern]) {
            return std::nullopt;
        }
    }
    return PatternHeuristic(std::move(tables));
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
        moves += Moves(pattern, cells);
        mirrorMoves += MirrorMoves(pattern, cells);
    }
    return std::max(moves, mirrorMoves);
}

std::size_t PatternHeuristic::SizeBytes() const {
    std::size_t bytes = 0;
    for (const auto& table : tables_) {
        bytes += table->SizeBytes();
    }
    return bytes;
}
