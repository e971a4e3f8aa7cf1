#include "pattern_database.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace {

constexpr uint8_t kUnreached = 0xFF;
constexpr int32_t kNoPatternTile = -1;
// How many placements are looked at between two looks at the cancel flag: a few milliseconds.
constexpr uint32_t kCancelCheckInterval = 1u << 16;

// Every cell of `open` the empty cell reaches from `start` without leaving `open`.
CellSet ReachableFrom(CellSet start, CellSet open) {
    CellSet reached = start;
    for (;;) {
        const CellSet grown = (reached | NeighbourSet(reached)) & open;
        if (grown == reached) {
            return reached;
        }
        reached = grown;
    }
}

uint32_t PlacementCount(int32_t tileCount) {
    uint32_t count = 1;
    for (int32_t i = 0; i < tileCount; ++i) {
        count *= static_cast<uint32_t>(kCellCount - i);
    }
    return count;
}

// The inverse of PlacementIndex: the digits from the last, then each one as the cell it counts,
// stepping over the cells of the tiles before it from the lowest up.
template <int32_t N>
PatternPlacement PlacementAt(uint32_t index, CellSet& taken) {
    std::array<uint32_t, N> ranks;
    for (int32_t i = N - 1; i >= 0; --i) {
        const auto radix = static_cast<uint32_t>(kCellCount - i);
        ranks[i] = index % radix;
        index /= radix;
    }
    PatternPlacement cells{};
    taken = 0;
    for (int32_t i = 0; i < N; ++i) {
        uint32_t cell = ranks[i];
        for (CellSet below = taken; below != 0 && std::countr_zero(below) <= static_cast<int>(cell);
             below &= below - 1) {
            ++cell;
        }
        cells[i] = static_cast<uint8_t>(cell);
        taken |= CellBit(static_cast<int32_t>(cell));
    }
    return cells;
}

// The search's state for one placement is the set of cells the empty cell has been seen on,
// whole regions at a time: within a region the empty cell moves for nothing, so any of its cells
// stands for all. A placement can hold several regions when its tiles wall off part of the board.
// The sets seen are looked up at every step, so they stay in an array of their own, small enough
// for the processor's cache; the regions to expand are touched only when new ones are found.
template <int32_t N>
class PatternSearch {
public:
    PatternSearch()
        : moves_(PlacementCount(N), kUnreached),
          seen_(moves_.size(), 0),
          frontier_(moves_.size(), 0),
          next_(moves_.size(), 0) {}

    void Start(const PatternPlacement& home) {
        CellSet taken = 0;
        for (int32_t i = 0; i < N; ++i) {
            taken |= CellBit(home[i]);
        }
        const uint32_t index = PlacementIndex<N>(home);
        // At home the empty cell may stand on any free cell: a lower bound needs no more.
        seen_[index] = frontier_[index] = static_cast<uint16_t>(~taken & kAllCells);
    }

    // Expands every region reached with `moves` pattern moves; false when none was left or the
    // search was cancelled. The first level that reaches a placement gives its number of moves.
    bool ExpandLevel(uint8_t moves, const std::atomic<bool>& cancel) {
        bool reachedMore = false;
        const auto count = static_cast<uint32_t>(moves_.size());
        for (uint32_t block = 0; block < count; block += kCancelCheckInterval) {
            if (cancel.load(std::memory_order_relaxed)) {
                cancelled_ = true;
                return false;
            }
            const uint32_t blockEnd = std::min(count, block + kCancelCheckInterval);
            for (uint32_t index = block; index < blockEnd; ++index) {
                const CellSet regions = frontier_[index];
                if (regions == 0) {
                    continue;
                }
                frontier_[index] = 0;
                if (moves_[index] == kUnreached) {
                    moves_[index] = moves;
                }
                reachedMore = Expand(index, regions) || reachedMore;
            }
        }
        std::swap(frontier_, next_);
        return reachedMore;
    }

    bool Cancelled() const { return cancelled_; }
    std::vector<uint8_t> TakeMoves() { return std::move(moves_); }

private:
    // Every pattern tile beside one of the regions slides into it; the empty cell is then where
    // the tile stood.
    bool Expand(uint32_t index, CellSet regions) {
        CellSet taken = 0;
        const PatternPlacement cells = PlacementAt<N>(index, taken);
        std::array<int32_t, kCellCount> tileOn;
        tileOn.fill(kNoPatternTile);
        for (int32_t i = 0; i < N; ++i) {
            tileOn[cells[i]] = i;
        }
        bool reachedMore = false;
        for (int32_t i = 0; i < N; ++i) {
            const int32_t from = cells[i];
            const CellSet fromSet = CellBit(from);
            for (CellSet targets = NeighbourSet(fromSet) & regions; targets != 0;
                 targets &= targets - 1) {
                const int32_t to = std::countr_zero(targets);
                const uint32_t reached = index + IndexChange(i, from, to, tileOn);
                if (seen_[reached] & fromSet) {
                    continue;
                }
                const CellSet open = ~(taken ^ fromSet ^ CellBit(to)) & kAllCells;
                const auto region = static_cast<uint16_t>(ReachableFrom(fromSet, open));
                seen_[reached] |= region;
                next_[reached] |= region;
                reachedMore = true;
            }
        }
        return reachedMore;
    }

    // How PlacementIndex changes when tile i moves from one cell to a neighbour. Its own digit
    // changes by the cells it passes, less those of earlier tiles, which its digit does not count;
    // a later tile on a cell passed counts one cell more or one fewer below it.
    static uint32_t IndexChange(int32_t i, int32_t from, int32_t to,
                                const std::array<int32_t, kCellCount>& tileOn) {
        if (to == from + 1 || to == from - 1) {  // along a row: no cell passed
            return static_cast<uint32_t>((to - from) * kDigitWeights[i]);
        }
        const int32_t step = to > from ? 1 : -1;
        int32_t change = kBoardSide * kDigitWeights[i];
        for (int32_t cell = std::min(from, to) + 1; cell < std::max(from, to); ++cell) {
            const int32_t other = tileOn[cell];
            change += other > i ? kDigitWeights[other] : 0;
            change -= other != kNoPatternTile && other < i ? kDigitWeights[i] : 0;
        }
        return static_cast<uint32_t>(change * step);
    }

    // What one step of each digit of PlacementIndex is worth.
    static constexpr std::array<int32_t, N> kDigitWeights = [] {
        std::array<int32_t, N> weights{};
        int32_t weight = 1;
        for (int32_t i = N - 1; i >= 0; --i) {
            weights[i] = weight;
            weight *= kCellCount - i;
        }
        return weights;
    }();

    std::vector<uint8_t> moves_;
    std::vector<uint16_t> seen_;
    std::vector<uint16_t> frontier_;
    std::vector<uint16_t> next_;
    bool cancelled_ = false;
};

template <int32_t N>
std::optional<std::vector<uint8_t>> BuildMoves(const PatternPlacement& home,
                                               const std::atomic<bool>& cancel) {
    PatternSearch<N> search;
    search.Start(home);
    for (uint8_t moves = 0; search.ExpandLevel(moves, cancel); ++moves) {
    }
    if (search.Cancelled()) {
        return std::nullopt;
    }
    return search.TakeMoves();
}

}  // namespace

std::optional<PatternDatabase> PatternDatabase::Build(std::span<const int32_t> tiles,
                                                      const std::atomic<bool>& cancel) {
    const auto tileCount = static_cast<int32_t>(tiles.size());
    if (tileCount < 1 || tileCount > kMaxPatternTiles) {
        throw std::invalid_argument("a pattern holds 1 to 6 tiles");
    }
    PatternPlacement home{};
    for (int32_t i = 0; i < tileCount; ++i) {
        home[i] = static_cast<uint8_t>(HomeNumber(tiles[i]));
    }
    std::optional<std::vector<uint8_t>> moves;
    switch (tileCount) {
        case 1:
            moves = BuildMoves<1>(home, cancel);
            break;
        case 2:
            moves = BuildMoves<2>(home, cancel);
            break;
        case 3:
            moves = BuildMoves<3>(home, cancel);
            break;
        case 4:
            moves = BuildMoves<4>(home, cancel);
            break;
        case 5:
            moves = BuildMoves<5>(home, cancel);
            break;
        default:
            moves = BuildMoves<6>(home, cancel);
            break;
    }
    if (!moves) {
        return std::nullopt;
    }
    return PatternDatabase(std::move(*moves));
}
