#pragma once

#include "engine/core/random.h"
#include "support/play_test.h"

namespace test {

/// A test that is run on many seeds. Its own choices come from `dice`, which the game never sees.
class SoakTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    SoakTest() { options.game.seed = GetParam(); }

    /// Stores a player who is past the tutorial and about to play `level`, counted from 1.
    void StoreProgress(int level, int coins);

    engine::RandomGenerator dice{static_cast<std::uint64_t>(GetParam())};
};

template <class List>
decltype(auto) AnyOf(List&& list, engine::RandomGenerator& dice) {
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
}

}  // namespace test

/// `./check` runs the first few seeds of a suite, and `./check --soak` all of them.
#define SOAK_SEEDS(Suite, few, all)                                 \
    INSTANTIATE_TEST_SUITE_P(Short, Suite, testing::Range(0, few)); \
    INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, Suite, testing::Range(0, all))
