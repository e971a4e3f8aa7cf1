#include "solver.h"

#include <algorithm>
#include <limits>

namespace {

// Positions expanded between two looks at the cancel flag: well under a millisecond of search.
constexpr uint64_t kCancelCheckInterval = 4096;
constexpr int32_t kNoCell = -1;

struct Neighbours {
    std::array<int32_t, 4> Cells{};
    int32_t Count = 0;
};

constexpr std::array<Neighbours, kCellCount> MakeNeighbours() {
    std::array<Neighbours, kCellCount> all{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        const int32_t col = cell % kBoardSide;
        const int32_t row = cell / kBoardSide;
        Neighbours& n = all[cell];
        if (row > 0) {
            n.Cells[n.Count++] = cell - kBoardSide;
        }
        if (col > 0) {
            n.Cells[n.Count++] = cell - 1;
        }
        if (col < kBoardSide - 1) {
            n.Cells[n.Count++] = cell + 1;
        }
        if (row < kBoardSide - 1) {
            n.Cells[n.Count++] = cell + kBoardSide;
        }
    }
    return all;
}

constexpr std::array<Neighbours, kCellCount> kNeighbours = MakeNeighbours();

// One search for one board. The board changes in place as the search goes deeper and back, and
// each move updates the bound from the one pattern the moved tile belongs to, on the board and in
// its mirror image.
class Search {
public:
    Search(const PatternHeuristic& heuristic, const ReadingCells& cells,
           const std::atomic<bool>& cancel)
        : heuristic_(heuristic), cancel_(cancel) {
        for (int32_t cell = 0; cell < kCellCount; ++cell) {
            cellTiles_[cell] = static_cast<uint8_t>(cells[cell]);
            tileCells_[cells[cell]] = static_cast<uint8_t>(cell);
        }
        for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
            parts_[pattern] = heuristic_.Moves(pattern, tileCells_);
            mirrorParts_[pattern] = heuristic_.MirrorMoves(pattern, tileCells_);
            sum_ += parts_[pattern];
            mirrorSum_ += mirrorParts_[pattern];
        }
    }

    // Deepens the bound from `leastLength`, or from the board's own lower bound when that is
    // higher; `leastLength` must not exceed the shortest solution's length.
    Solution Run(int32_t leastLength) {
        Solution solution;
        int32_t bound = std::max(leastLength, Estimate());
        for (;;) {
            if (cancel_.load(std::memory_order_relaxed)) {
                cancelled_ = true;
            }
            nextBound_ = std::numeric_limits<int32_t>::max();
            if (!cancelled_ && (Estimate() == 0 || Expand(0, bound, kNoCell))) {
                solution.Outcome = SolveOutcome::Solved;
                solution.Tiles = path_;
                break;
            }
            if (cancelled_) {
                solution.Outcome = SolveOutcome::Cancelled;
                break;
            }
            bound = nextBound_;
        }
        solution.ExpandedNodes = expanded_;
        return solution;
    }

private:
    int32_t Estimate() const { return std::max(sum_, mirrorSum_); }

    // Tries every move from the current board but the one undoing the last; true once the goal is
    // reached within `bound` moves, with the path to it in path_.
    bool Expand(int32_t movesSoFar, int32_t bound, int32_t cameFrom) {
        ++expanded_;
        if (expanded_ % kCancelCheckInterval == 0 && cancel_.load(std::memory_order_relaxed)) {
            cancelled_ = true;
            return false;
        }
        const int32_t empty = tileCells_[kEmptyCell];
        const Neighbours& neighbours = kNeighbours[empty];
        for (int32_t i = 0; i < neighbours.Count; ++i) {
            const int32_t from = neighbours.Cells[i];
            if (from == cameFrom) {
                continue;
            }
            const int32_t tile = cellTiles_[from];
            const int32_t pattern = heuristic_.PatternOf(tile);
            const int32_t mirrorPattern = heuristic_.MirrorPatternOf(tile);
            const int32_t part = parts_[pattern];
            const int32_t mirrorPart = mirrorParts_[mirrorPattern];
            Slide(tile, from, empty);
            parts_[pattern] = heuristic_.Moves(pattern, tileCells_);
            mirrorParts_[mirrorPattern] = heuristic_.MirrorMoves(mirrorPattern, tileCells_);
            sum_ += parts_[pattern] - part;
            mirrorSum_ += mirrorParts_[mirrorPattern] - mirrorPart;

            const int32_t estimate = Estimate();
            const int32_t length = movesSoFar + 1 + estimate;
            bool found = false;
            if (length > bound) {
                nextBound_ = std::min(nextBound_, length);
            } else {
                path_.push_back(tile);
                found = estimate == 0 || Expand(movesSoFar + 1, bound, empty);
                if (!found) {
                    path_.pop_back();
                }
            }

            sum_ -= parts_[pattern] - part;
            mirrorSum_ -= mirrorParts_[mirrorPattern] - mirrorPart;
            parts_[pattern] = part;
            mirrorParts_[mirrorPattern] = mirrorPart;
            Slide(tile, empty, from);
            if (found || cancelled_) {
                return found;
            }
        }
        return false;
    }

    void Slide(int32_t tile, int32_t from, int32_t to) {
        cellTiles_[to] = static_cast<uint8_t>(tile);
        cellTiles_[from] = kEmptyCell;
        tileCells_[tile] = static_cast<uint8_t>(to);
        tileCells_[kEmptyCell] = static_cast<uint8_t>(from);
    }

    const PatternHeuristic& heuristic_;
    const std::atomic<bool>& cancel_;
    TileCells tileCells_{};
    std::array<uint8_t, kCellCount> cellTiles_{};
    std::array<int32_t, kPatternCount> parts_{};
    std::array<int32_t, kPatternCount> mirrorParts_{};
    int32_t sum_ = 0;
    int32_t mirrorSum_ = 0;
    std::vector<int32_t> path_;
    int32_t nextBound_ = 0;
    uint64_t expanded_ = 0;
    bool cancelled_ = false;
};

Solution Refused(std::string reason) {
    Solution solution;
    solution.Outcome = SolveOutcome::Refused;
    solution.Refusal = std::move(reason);
    return solution;
}

Solution SolveFrom(const PatternHeuristic& heuristic, const ReadingCells& cells,
                   int32_t leastLength, const std::atomic<bool>& cancel) {
    if (auto reason = WhyUnsolvable(cells)) {
        return Refused(std::move(*reason));
    }
    return Search(heuristic, cells, cancel).Run(leastLength);
}

}  // namespace

Solution Solve(const PatternHeuristic& heuristic, const ReadingCells& cells,
               const std::atomic<bool>& cancel) {
    return SolveFrom(heuristic, cells, 0, cancel);
}

Solution Solve(const PatternHeuristic& heuristic, const Board& board,
               const std::atomic<bool>& cancel) {
    return SolveFrom(heuristic, CellsInReadingOrder(board), 0, cancel);
}

Solution SolveAfterMove(const PatternHeuristic& heuristic, const Solution& before,
                        int32_t clickedTile, const Board& after, const std::atomic<bool>& cancel) {
    if (before.Outcome != SolveOutcome::Solved) {
        return Solve(heuristic, after, cancel);
    }
    if (!before.Tiles.empty() && before.Tiles.front() == clickedTile) {
        Solution rest;
        rest.Outcome = SolveOutcome::Solved;
        rest.Tiles.assign(before.Tiles.begin() + 1, before.Tiles.end());
        return rest;
    }
    return SolveFrom(heuristic, CellsInReadingOrder(after), before.Length() - 1, cancel);
}
