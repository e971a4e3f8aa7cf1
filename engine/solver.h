#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "pattern_heuristic.h"
#include "solvability.h"

// Shortest solutions: an iterative-deepening A* search under the pattern tables' bound. It runs on
// the caller's thread and looks at `cancel` every few thousand positions.

enum class SolveOutcome { Solved, Refused, Cancelled };

struct Solution {
    SolveOutcome Outcome = SolveOutcome::Refused;
    // The tiles to click in turn, each beside the empty cell when its turn comes, as many as a
    // shortest solution has moves: the first is the hint. Empty unless solved, and on the goal.
    std::vector<int32_t> Tiles;
    std::string Refusal;  // why a refused board cannot be solved
    uint64_t ExpandedNodes = 0;

    int32_t Length() const { return static_cast<int32_t>(Tiles.size()); }
};

Solution Solve(const PatternHeuristic& heuristic, const ReadingCells& cells,
               const std::atomic<bool>& cancel);
// The board's tile positions and empty cell decide; its cell grid is not read.
Solution Solve(const PatternHeuristic& heuristic, const Board& board,
               const std::atomic<bool>& cancel);

// The solution of `after`, the board `before` was found for once the player clicked `clickedTile`.
// Following the hint leaves the rest of the path; any other move leaves a board one move nearer or
// one move further, which a new search finds starting from the nearer length.
Solution SolveAfterMove(const PatternHeuristic& heuristic, const Solution& before,
                        int32_t clickedTile, const Board& after, const std::atomic<bool>& cancel);
