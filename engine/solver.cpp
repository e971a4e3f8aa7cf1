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

    // A move from the current board with the bound it leaves, worked out before any is made.
    struct Move {
        int32_t From = 0;  // the tile's cell, where the empty cell goes
        int32_t Tile = 0;
        int32_t Pattern = 0;
        int32_t MirrorPattern = 0;
        int32_t Part = 0;  // the pattern's share after the move
        int32_t MirrorPart = 0;
        int32_t Estimate = 0;
    };

    // Tries every move from the current board but the one undoing the last, the lowest estimates
    // first, so the last iteration meets the goal early; true once the goal is reached within
    // `bound` moves, with the path to it in path_.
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
            const Move undo = Make(move, empty);
            path_.push_back(move.Tile);
            const bool found = move.Estimate == 0 || Expand(movesSoFar + 1, bound, empty);
            if (!found) {
                path_.pop_back();
            }
            Make(undo, move.From);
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
        move.Part = heuristic_.Moves(move.Pattern, tileCells_);
        move.Estimate = sum_ + move.Part - parts_[move.Pattern];
        if (move.Estimate <= budget) {
            move.MirrorPart = heuristic_.MirrorMoves(move.MirrorPattern, tileCells_);
            move.Estimate = std::max(
                move.Estimate, mirrorSum_ + move.MirrorPart - mirrorParts_[move.MirrorPattern]);
        }
        tileCells_[move.Tile] = static_cast<uint8_t>(from);
        return move;
    }

    // Slides the move's tile into the empty cell at `to` and takes its shares; answers the move
    // that undoes it, from `to` back, with the shares before.
    Move Make(const Move& move, int32_t to) {
        Move undo = move;
        undo.From = to;
        undo.Part = parts_[move.Pattern];
        undo.MirrorPart = mirrorParts_[move.MirrorPattern];
        cellTiles_[to] = static_cast<uint8_t>(move.Tile);
        cellTiles_[move.From] = kEmptyCell;
        tileCells_[move.Tile] = static_cast<uint8_t>(to);
        tileCells_[kEmptyCell] = static_cast<uint8_t>(move.From);
        sum_ += move.Part - parts_[move.Pattern];
        mirrorSum_ += move.MirrorPart - mirrorParts_[move.MirrorPattern];
        parts_[move.Pattern] = move.Part;
        mirrorParts_[move.MirrorPattern] = move.MirrorPart;
        return undo;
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
