// Pinning the shuffle's seed, as tests do to replay a game, lasts only as long as the pin.
#include <gtest/gtest.h>

#include "shuffle_seed.h"

namespace {

TEST(ScopedShuffleSeed, AnInnerPinHandsBackToThePinBeforeIt) {
    const ScopedShuffleSeed outer(7);
    {
        const ScopedShuffleSeed inner(11);
        EXPECT_EQ(ShuffleSeed(), 11u);
    }
    EXPECT_EQ(ShuffleSeed(), 7u);
}

TEST(ScopedShuffleSeed, ASourceIsAskedAgainForEveryGame) {
    uint32_t next = 100;
    const ScopedShuffleSeed counting([&next] { return next++; });
    EXPECT_EQ(ShuffleSeed(), 100u);
    EXPECT_EQ(ShuffleSeed(), 101u);
}

}  // namespace
