#include "solver.h"

#include <algorithm>
#include <limits>

namespace {

// Positions expanded between two looks at the cancel flag: well under a millisecond of search.
constexpr uint64_t kCancelCheckInterval = 4096;
constexpr int32_t kNoCell = -1;

constexpr std::array<Neighbours, kCellCount> kNeighbours = [] {
    std::array<Neighbours, kCellCount> all{};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        all[cell] = NeighboursOf(cell);
    }
    return all;
}();

// One search for one board. The board changes in place as the search goes deeper and back, and
// each move updates the bound from the one pattern the moved tile belongs to, on the board and in
// its mirror image.
class DeepeningSearch {
public:
    DeepeningSearch(const PatternHeuristic& heuristic, const ReadingCells& cells,
                    const std::atomic<bool>& cancel)
        : heuristic_(heuristic), cancel_(cancel), tileCells_(TileCellsOf(cells)) {
        for (int32_t cell = 0; cell < kCellCount; ++cell) {
            cellTiles_[cell] = static_cast<uint8_t>(cells[cell]);
        }
        for (int32_t pattern = 0; pattern < kPatternCount; ++pattern) {
            patternBounds_[pattern] = heuristic_.PatternBound(pattern, tileCells_);
            mirrorPatternBounds_[pattern] = heuristic_.MirrorPatternBound(pattern, tileCells_);
            sum_ += patternBounds_[pattern];
            mirrorSum_ += mirrorPatternBounds_[pattern];
        }
    }

    // Deepens the bound from `leastLength`, or from the board's own lower bound when that is
    // higher; `leastLength` must not exceed the shortest solution's length.
    ShortestWay Run(int32_t leastLength) {
        ShortestWay found;
        int32_t bound = std::max(leastLength, Estimate());
        for (;;) {
            if (cancel_.load(std::memory_order_relaxed)) {
                cancelled_ = true;
            }
            nextBound_ = std::numeric_limits<int32_t>::max();
            if (!cancelled_ && (Estimate() == 0 || Expand(0, bound, kNoCell))) {
                found.Outcome = WayOutcome::Found;
                found.Tiles = way_;
                break;
            }
            if (cancelled_) {
                found.Outcome = WayOutcome::Cancelled;
                break;
            }
            bound = nextBound_;
        }
        found.ExpandedNodes = expanded_;
        return found;
    }

private:
    int32_t Estimate() const { return std::max(sum_, mirrorSum_); }

    // A move from the current board with the bound it leaves, worked out before any is made.
    struct Move {
        int32_t From = 0;  // the tile's cell, where the empty cell goes
        int32_t Tile = 0;
        int32_t Pattern = 0;
        int32_t MirrorPattern = 0;
        int32_t PatternBound = 0;  // the pattern's share of the bound after the move
        int32_t MirrorPatternBound = 0;
        int32_t Estimate = 0;
    };

    // Tries every move from the current board but the one undoing the last, the lowest estimates
    // first, so the last iteration meets the goal early; true once the goal is reached within
    // `bound` moves, with the way to it in way_.
    bool Expand(int32_t movesSoFar, int32_t bound, int32_t cameFrom) {
        ++expanded_;
        if (expanded_ % kCancelCheckInterval == 0 && cancel_.load(std::memory_order_relaxed)) {
            cancelled_ = true;
            return false;
        }
        const int32_t empty = tileCells_[kEmptyCell];
        std::array<Move, 4> moves{};
        int32_t count = 0;
        for (int32_t i = 0; i < kNeighbours[empty].Count; ++i) {
            const int32_t from = kNeighbours[empty].Cells[i];
            if (from != cameFrom) {
                moves[count++] = Evaluate(from, empty, bound - movesSoFar - 1);
            }
        }
        // At most four: insertion keeps equal estimates in the fixed order of directions.
        for (int32_t i = 1; i < count; ++i) {
            for (int32_t j = i; j > 0 && moves[j].Estimate < moves[j - 1].Estimate; --j) {
                std::swap(moves[j], moves[j - 1]);
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            const Move& move = moves[i];
            const int32_t length = movesSoFar + 1 + move.Estimate;
            if (length > bound) {
                nextBound_ = std::min(nextBound_, length);
                continue;
            }
            const Move undo = SlideAndGetUndo(move, empty);
            way_.push_back(move.Tile);
            const bool found = move.Estimate == 0 || Expand(movesSoFar + 1, bound, empty);
            if (!found) {
                way_.pop_back();
            }
            SlideAndGetUndo(undo, move.From);
            if (found || cancelled_) {
                return found;
            }
        }
        return false;
    }

    // The move of the tile on `from` into the empty cell with its estimate. The mirror image's
    // share is read only when the board's own bound leaves the move within `budget`: a move cut
    // off is never made, and its estimate only has to exceed the budget.
    Move Evaluate(int32_t from, int32_t empty, int32_t budget) {
        Move move;
        move.From = from;
        move.Tile = cellTiles_[from];
        move.Pattern = heuristic_.PatternOf(move.Tile);
        move.MirrorPattern = heuristic_.MirrorPatternOf(move.Tile);
        tileCells_[move.Tile] = static_cast<uint8_t>(empty);
        move.PatternBound = heuristic_.PatternBound(move.Pattern, tileCells_);
        move.Estimate = sum_ + move.PatternBound - patternBounds_[move.Pattern];
        if (move.Estimate <= budget) {
            move.MirrorPatternBound = heuristic_.MirrorPatternBound(move.MirrorPattern, tileCells_);
            move.Estimate = std::max(move.Estimate, mirrorSum_ + move.MirrorPatternBound -
                                                        mirrorPatternBounds_[move.MirrorPattern]);
        }
        tileCells_[move.Tile] = static_cast<uint8_t>(from);
        return move;
    }

    // Slides the move's tile into the empty cell at `to` and takes its shares; answers the move
    // that undoes it, from `to` back, with the shares before.
    Move SlideAndGetUndo(const Move& move, int32_t to) {
        Move undo = move;
        undo.From = to;
        undo.PatternBound = patternBounds_[move.Pattern];
        undo.MirrorPatternBound = mirrorPatternBounds_[move.MirrorPattern];
        cellTiles_[to] = static_cast<uint8_t>(move.Tile);
        cellTiles_[move.From] = kEmptyCell;
        tileCells_[move.Tile] = static_cast<uint8_t>(to);
        tileCells_[kEmptyCell] = static_cast<uint8_t>(move.From);
        sum_ += move.PatternBound - patternBounds_[move.Pattern];
        mirrorSum_ += move.MirrorPatternBound - mirrorPatternBounds_[move.MirrorPattern];
        patternBounds_[move.Pattern] = move.PatternBound;
        mirrorPatternBounds_[move.MirrorPattern] = move.MirrorPatternBound;
        return undo;
    }

    const PatternHeuristic& heuristic_;
    const std::atomic<bool>& cancel_;
    TileCells tileCells_;
    std::array<uint8_t, kCellCount> cellTiles_{};
    std::array<int32_t, kPatternCount> patternBounds_{};
    std::array<int32_t, kPatternCount> mirrorPatternBounds_{};
    int32_t sum_ = 0;
    int32_t mirrorSum_ = 0;
    std::vector<int32_t> way_;
    int32_t nextBound_ = 0;
    uint64_t expanded_ = 0;
    bool cancelled_ = false;
};

ShortestWay Refused(std::string reason) {
    ShortestWay refused;
    refused.Outcome = WayOutcome::Refused;
    refused.Refusal = std::move(reason);
    return refused;
}

ShortestWay FindFrom(const PatternHeuristic& heuristic, const ReadingCells& cells,
                     int32_t leastLength, const std::atomic<bool>& cancel) {
    if (auto reason = WhyUnsolvable(cells)) {
        return Refused(std::move(*reason));
    }
    return DeepeningSearch(heuristic, cells, cancel).Run(leastLength);
}

}  // namespace

ShortestWay FindShortestWay(const PatternHeuristic& heuristic, const ReadingCells& cells,
                            const std::atomic<bool>& cancel) {
    return FindFrom(heuristic, cells, 0, cancel);
}

ShortestWay FindShortestWay(const PatternHeuristic& heuristic, const Board& board,
                            const std::atomic<bool>& cancel) {
    return FindFrom(heuristic, CellsInReadingOrder(board), 0, cancel);
}

ShortestWay FindShortestWayAfterDetour(const PatternHeuristic& heuristic, const ShortestWay& before,
                                       const Board& after, const std::atomic<bool>& cancel) {
    const int32_t leastLength = before.Outcome == WayOutcome::Found ? before.Length() - 1 : 0;
    return FindFrom(heuristic, CellsInReadingOrder(after), leastLength, cancel);
}

std::optional<ShortestWay> FollowWay(const ShortestWay& way, int32_t movedTile) {
    if (way.Outcome != WayOutcome::Found || way.Tiles.empty() || way.Tiles.front() != movedTile) {
        return std::nullopt;
    }
    ShortestWay rest;
    rest.Outcome = WayOutcome::Found;
    rest.Tiles.assign(way.Tiles.begin() + 1, way.Tiles.end());
    return rest;
}
