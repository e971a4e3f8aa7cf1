#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "pattern_heuristic.h"
#include "solvability.h"

// Shortest ways home: an iterative-deepening A* search under the pattern tables' bound. It runs on
// the caller's thread and looks at `cancel` every few thousand positions.

enum class WayOutcome { Found, Refused, Cancelled };

struct ShortestWay {
    WayOutcome Outcome = WayOutcome::Refused;
    // The tiles to click in turn, each beside the empty cell when its turn comes, as many as the
    // shortest way has moves. Empty unless found, and on the goal.
    std::vector<int32_t> Tiles;
    std::string Refusal;  // why a refused board cannot be solved
    uint64_t ExpandedNodes = 0;

    int32_t Length() const { return static_cast<int32_t>(Tiles.size()); }
};

ShortestWay FindShortestWay(const PatternHeuristic& heuristic, const ReadingCells& cells,
                            const std::atomic<bool>& cancel);
// The board's tile positions and empty cell decide; its cell grid is not read.
ShortestWay FindShortestWay(const PatternHeuristic& heuristic, const Board& board,
                            const std::atomic<bool>& cancel);

// The way once the player moves `movedTile`: the rest of it when the move was its first, none
// after any other move.
std::optional<ShortestWay> FollowWay(const ShortestWay& way, int32_t movedTile);

// The shortest way from `after`, a board one move off the way found `before`: one move nearer the
// goal or one move further, so the search starts from the nearer length.
ShortestWay FindShortestWayAfterDetour(const PatternHeuristic& heuristic, const ShortestWay& before,
                                       const Board& after, const std::atomic<bool>& cancel);
