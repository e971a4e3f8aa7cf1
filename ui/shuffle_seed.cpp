/*
 * Draws each seed from one replaceable source, which scoped objects swap out and put back, so
 * nested ones must end in reverse order.
 */
#include "shuffle_seed.h"

#include <utility>

#include "new_game.h"

namespace {
std::function<uint32_t()> seedSource = ClockSeed;
}  // namespace

uint32_t ShuffleSeed() {
    return seedSource();
}

ScopedShuffleSeed::ScopedShuffleSeed(std::function<uint32_t()> source)
    : previous_(std::exchange(seedSource, std::move(source))) {}

ScopedShuffleSeed::ScopedShuffleSeed(uint32_t seed) : ScopedShuffleSeed([seed] { return seed; }) {}

ScopedShuffleSeed::~ScopedShuffleSeed() {
    seedSource = std::move(previous_);
}
