#include "platform/runtime/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

const void* address(std::uintptr_t n) {
    return reinterpret_cast<const void*>(n);
}

TEST(PointerSet, AddsOnceRemovesAndIgnoresNull) {
    plat::PointerSet set;
    EXPECT_FALSE(set.contains(address(16)));
    set.erase(address(16));
    set.insert(address(16));
    set.insert(address(16));
    set.insert(nullptr);
    EXPECT_EQ(set.size(), 1u);
    EXPECT_TRUE(set.contains(address(16)));
    EXPECT_FALSE(set.contains(nullptr));
    set.erase(address(32));
    set.erase(address(16));
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.contains(address(16)));
}

// Random adds and removes over a few thousand close addresses, as the heap hands them out,
// through several growths and many removals from the middle of probe runs: the set answers
// as an ordered set does after every step.
TEST(PointerSet, AgreesWithAnOrderedSetThroughGrowthAndRemovals) {
    plat::PointerSet set;
    std::set<const void*> expected;
    std::mt19937 draw(12345);
    std::uniform_int_distribution<std::uintptr_t> pick(1, 6000);
    for (int step = 0; step < 60000; ++step) {
        const void* p = address(pick(draw) * 16);
        // Grows for the first half, then mostly removes.
        const bool add = draw() % 100 < (step < 30000 ? 70u : 30u);
        if (add) {
            set.insert(p);
            expected.insert(p);
        } else {
            set.erase(p);
            expected.erase(p);
        }
        ASSERT_EQ(set.size(), expected.size()) << "step " << step;
        ASSERT_EQ(set.contains(p), add) << "step " << step;
    }
    for (std::uintptr_t n = 1; n <= 6000; ++n)
        EXPECT_EQ(set.contains(address(n * 16)), expected.count(address(n * 16)) != 0) << n;
}

} // namespace
