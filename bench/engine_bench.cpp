#include <benchmark/benchmark.h>

#include <cstdint>

#include "board.h"
#include "game_session.h"
#include "levels.h"
#include "moves.h"
#include "new_game.h"

// The hardest level's shuffle set against the bare cost of its random picks: everything the
// shuffle does beyond drawing numbers should stay small next to the drawing itself.

namespace {

constexpr int32_t kMasterPicks = kLevels[4].ShuffleCount;

void BM_ShuffleMaster(benchmark::State& state) {
    Board board;
    GameSession session;
    for (auto _ : state) {
        BeginNewGame(session, true);
        ResetToSolved(board, session);
        // A fresh clock seed, as in the game: a fixed one would replay the same picks every
        // iteration and let the branch predictor learn them.
        Shuffle(
            kMasterPicks,
            [&](int32_t tile) {
                if (TryMoveTile(board, tile) != MoveDir::None) {
                    CommitMove(board, session);
                }
            },
            [](int32_t) {}, ClockSeed());
        StartPlay(session);
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(state.iterations() * kMasterPicks);
}
BENCHMARK(BM_ShuffleMaster);

void BM_Draw10000(benchmark::State& state) {
    TilePicker picker(ClockSeed());
    for (auto _ : state) {
        for (int32_t pick = 0; pick < kMasterPicks; ++pick) {
            benchmark::DoNotOptimize(picker.Next());
        }
    }
    state.SetItemsProcessed(state.iterations() * kMasterPicks);
}
BENCHMARK(BM_Draw10000);

}  // namespace
