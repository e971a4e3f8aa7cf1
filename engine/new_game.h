#pragma once

#include <cstdint>
#include <random>

#include "board.h"
#include "game_session.h"

// Setting up a new game: counters cleared, the solved layout, then a scramble of random clicks.

void BeginNewGame(GameSession& session, bool animationOn);
void ResetToSolved(Board& board, GameSession& session);
void StartPlay(GameSession& session);

// Picks a tile number uniformly from 1 to 15.
class TilePicker {
public:
    explicit TilePicker(uint32_t seed) : generator_(seed) {}
    int32_t Next() { return pick_(generator_); }

private:
    std::mt19937 generator_;
    std::uniform_int_distribution<int32_t> pick_{1, kTileCount};
};

// A fresh seed from the high-resolution clock, so that no two games start alike.
uint32_t ClockSeed();

// i of count as a percentage, rounded to the nearest integer with an exact half going to the even
// neighbour; exact integer arithmetic.
int32_t ShufflePercent(int32_t i, int32_t count);

// Scrambles the board with `count` random picks, each reported as a percentage and then clicked
// exactly as a player would click it. A pick of a tile that cannot move is used up, not redrawn.
template <class ClickTile, class ReportProgress>
void Shuffle(int32_t count, ClickTile&& clickTile, ReportProgress&& reportProgress,
             uint32_t seed = ClockSeed()) {
    TilePicker picker(seed);
    for (int32_t i = 1; i <= count; ++i) {
        reportProgress(ShufflePercent(i, count));
        clickTile(picker.Next());
    }
}
