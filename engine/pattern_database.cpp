#include "pattern_database.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace {

// Sets of cells as bits of a 16-bit mask, bit c for cell c in reading order.
using CellSet = uint32_t;

constexpr CellSet kAllCells = 0xFFFF;
constexpr CellSet kLeftColumn = 0x1111;
constexpr CellSet kRightColumn = 0x8888;
constexpr uint8_t kUnreached = 0xFF;
// How many placements are looked at between two looks at the cancel flag: a few milliseconds.
constexpr uint32_t kCancelCheckInterval = 1u << 16;

CellSet Neighbours(CellSet cells) {
    return ((cells << 1) & ~kLeftColumn) | ((cells >> 1) & ~kRightColumn) | (cells << 4) |
           (cells >> 4);
}

// Every cell of `open` the empty cell reaches from `start` without leaving `open`.
CellSet ReachableFrom(CellSet start, CellSet open) {
    CellSet reached = start;
    for (;;) {
        const CellSet grown = (reached | Neighbours(reached)) & open & kAllCells;
        if (grown == reached) {
            return reached;
        }
        reached = grown;
    }
}

uint32_t PlacementCount(int32_t tileCount) {
    uint32_t count = 1;
    for (int32_t i = 0; i < tileCount; ++i) {
        count *= static_cast<uint32_t>(kPatternCells - i);
    }
    return count;
}

// The inverse of PlacementIndex: the digits from the last, then each one as the cell it counts.
PatternPlacement PlacementAt(uint32_t index, int32_t tileCount, CellSet& taken) {
    std::array<uint32_t, kMaxPatternTiles> ranks{};
    for (int32_t i = tileCount - 1; i >= 0; --i) {
        const auto radix = static_cast<uint32_t>(kPatternCells - i);
        ranks[i] = index % radix;
        index /= radix;
    }
    PatternPlacement cells{};
    taken = 0;
    for (int32_t i = 0; i < tileCount; ++i) {
        CellSet free = ~taken & kAllCells;
        for (uint32_t skip = ranks[i]; skip > 0; --skip) {
            free &= free - 1;
        }
        cells[i] = static_cast<uint8_t>(std::countr_zero(free));
        taken |= CellSet{1} << cells[i];
    }
    return cells;
}

// The search's state for one placement is the set of cells the empty cell has been seen on,
// whole regions at a time: within a region the empty cell moves for nothing, so any of its cells
// stands for all. A placement can hold several regions when its tiles wall off part of the board.
class PatternSearch {
public:
    explicit PatternSearch(int32_t tileCount)
        : tileCount_(tileCount),
          count_(PlacementCount(tileCount)),
          moves_(count_, kUnreached),
          seen_(count_, 0),
          frontier_(count_, 0),
          next_(count_, 0) {}

    void Start(const PatternPlacement& home) {
        CellSet taken = 0;
        for (int32_t i = 0; i < tileCount_; ++i) {
            taken |= CellSet{1} << home[i];
        }
        const uint32_t index = PlacementIndex(home, tileCount_);
        moves_[index] = 0;
        // At home the empty cell may stand on any free cell: a lower bound needs no more.
        seen_[index] = frontier_[index] = static_cast<uint16_t>(~taken & kAllCells);
    }

    // Expands every region reached with `moves` pattern moves; false when none was left or the
    // search was cancelled.
    bool ExpandLevel(uint8_t moves, const std::atomic<bool>& cancel) {
        bool reachedMore = false;
        for (uint32_t index = 0; index < count_; ++index) {
            if (index % kCancelCheckInterval == 0 && cancel.load(std::memory_order_relaxed)) {
                cancelled_ = true;
                return false;
            }
            const CellSet regions = frontier_[index];
            if (regions == 0) {
                continue;
            }
            frontier_[index] = 0;
            reachedMore = Expand(index, regions, static_cast<uint8_t>(moves + 1)) || reachedMore;
        }
        std::swap(frontier_, next_);
        return reachedMore;
    }

    bool Cancelled() const { return cancelled_; }
    std::vector<uint8_t> TakeMoves() { return std::move(moves_); }

private:
    // Every pattern tile beside one of the regions slides into it; the empty cell is then where
    // the tile stood.
    bool Expand(uint32_t index, CellSet regions, uint8_t nextMoves) {
        CellSet taken = 0;
        PatternPlacement cells = PlacementAt(index, tileCount_, taken);
        bool reachedMore = false;
        for (int32_t i = 0; i < tileCount_; ++i) {
            const uint8_t from = cells[i];
            const CellSet fromSet = CellSet{1} << from;
            for (CellSet targets = Neighbours(fromSet) & regions; targets != 0;
                 targets &= targets - 1) {
                const auto to = static_cast<uint8_t>(std::countr_zero(targets));
                cells[i] = to;
                const uint32_t reached = PlacementIndex(cells, tileCount_);
                cells[i] = from;
                if (seen_[reached] & fromSet) {
                    continue;
                }
                const CellSet open = ~(taken ^ fromSet ^ (CellSet{1} << to)) & kAllCells;
                const auto region = static_cast<uint16_t>(ReachableFrom(fromSet, open));
                seen_[reached] |= region;
                next_[reached] |= region;
                if (moves_[reached] == kUnreached) {
                    moves_[reached] = nextMoves;
                }
                reachedMore = true;
            }
        }
        return reachedMore;
    }

    int32_t tileCount_;
    uint32_t count_;
    std::vector<uint8_t> moves_;
    std::vector<uint16_t> seen_;
    std::vector<uint16_t> frontier_;
    std::vector<uint16_t> next_;
    bool cancelled_ = false;
};

}  // namespace

std::optional<PatternDatabase> PatternDatabase::Build(std::span<const int32_t> tiles,
                                                      const std::atomic<bool>& cancel) {
    const auto tileCount = static_cast<int32_t>(tiles.size());
    if (tileCount < 1 || tileCount > kMaxPatternTiles) {
        throw std::invalid_argument("a pattern holds 1 to 6 tiles");
    }
    PatternPlacement home{};
    for (int32_t i = 0; i < tileCount; ++i) {
        home[i] = static_cast<uint8_t>(tiles[i] - 1);  // tile t's home is cell t − 1
    }
    PatternSearch search(tileCount);
    search.Start(home);
    for (uint8_t moves = 0; search.ExpandLevel(moves, cancel); ++moves) {
    }
    if (search.Cancelled()) {
        return std::nullopt;
    }
    return PatternDatabase(tileCount, search.TakeMoves());
}

uint32_t PlacementIndex(const PatternPlacement& cells, int32_t tileCount) {
    switch (tileCount) {
        case 1:
            return PlacementIndex<1>(cells);
        case 2:
            return PlacementIndex<2>(cells);
        case 3:
            return PlacementIndex<3>(cells);
        case 4:
            return PlacementIndex<4>(cells);
        case 5:
            return PlacementIndex<5>(cells);
        default:
            return PlacementIndex<6>(cells);
    }
}
