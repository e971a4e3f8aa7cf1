#pragma once

#include <cstdint>
#include <vector>

// Plays the game the way a user does, by clicks on the program's windows; the tests count the
// animations with a recording pacer, the benchmarks let them run.

inline constexpr uint32_t kReplaySeed = 20261216;

// From the menu as it stands: opens the level list unless it is open, picks the level
// (0 = the easiest) and clicks the second start item. The shuffle takes the seed, kReplaySeed
// unless told, so the game can be replayed.
void StartGameFromMenu(int levelIndex, uint32_t seed = kReplaySeed);
// Clicks the menu's animation switch.
void ToggleAnimation();
// Clicks tile view t of the game window at its centre.
void ClickTile(int32_t tile);
// The tiles to click, in order, to undo the shuffle of `count` picks from `seed` without passing
// the solved layout on the way: the shuffle's moves backwards, with every loop cut out.
std::vector<int32_t> SolutionOfShuffle(int32_t count, uint32_t seed);
