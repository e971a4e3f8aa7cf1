#pragma once

#include <cstdint>
#include <functional>

// The seed of the next new game's shuffle: a fresh one from the clock, unless a test has pinned
// the source to replay a game.
uint32_t ShuffleSeed();

// Every new game's shuffle takes its seed from `source` for as long as this lives; the source
// before it is back when it goes, so a pinned seed cannot leak into a later test.
class ScopedShuffleSeed {
public:
    explicit ScopedShuffleSeed(std::function<uint32_t()> source);
    // Every game shuffled from this one seed.
    explicit ScopedShuffleSeed(uint32_t seed);
    ~ScopedShuffleSeed();
    ScopedShuffleSeed(const ScopedShuffleSeed&) = delete;
    ScopedShuffleSeed& operator=(const ScopedShuffleSeed&) = delete;

private:
    std::function<uint32_t()> previous_;
};
