/*
 * Checks the range, repeatability and isolation of plat::Random, whose generator state is shared
 * by the whole process; a Harness at the start of a test puts it back to the default seed, so the
 * draws repeat from run to run.
 */
#include "platform/runtime/Random.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using plat::Random;

std::vector<int> draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::next_in(0, 4));
    return out;
}

TEST(PlatformRandom, StaysInRangeAndReachesEveryValue) {
    plat::testkit::Harness h;
    // Missing one of five values in 200 draws has a chance of about 5 * 0.8^200, and the fixed
    // seed makes the result repeatable.
    std::set<int> seen;
    for (int v : draws(200)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::next_in(3, 3), 3);
    // With the bounds reversed, the first argument comes back.
    EXPECT_EQ(Random::next_in(7, 2), 7);
    const int wide = Random::next_in(INT32_MIN, INT32_MAX);
    (void)wide; // any int; the span must not overflow
}

TEST(PlatformRandom, SeedRepeatsAndEveryHarnessStartsFromTheDefault) {
    std::vector<int> first;
    {
        plat::testkit::Harness h;
        first = draws(20);
    }
    plat::testkit::Harness h;
    EXPECT_EQ(draws(20), first);
    Random::seed(7);
    const auto seven = draws(20);
    Random::seed(7);
    EXPECT_EQ(draws(20), seven);
    EXPECT_NE(seven, first);
}

TEST(PlatformRandom, NeverMovesTheCLibrarySequence) {
    plat::testkit::Harness h;
    std::srand(11);
    const int expected = std::rand();
    std::srand(11);
    draws(50);
    Random::seed(3);
    EXPECT_EQ(std::rand(), expected);
}

} // namespace
