#include "platform/runtime/RefPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Held {
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
};

// Blocks of every size up to past the pooled range, freed and taken again in a seeded mixed
// order: no two held blocks overlap (each keeps the bytes written into it) and a freed block
// that comes back for a larger size within its class has room for it.
TEST(RefPool, HeldBlocksKeepTheirBytesThroughMixedSizesAndReuse) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<std::size_t> size_of(1, 700);
    std::vector<Held> held;
    for (int step = 0; step < 20000; ++step) {
        if (held.size() < 200 && (held.empty() || draw() % 3 != 0)) {
            const std::size_t size = size_of(draw);
            const auto mark = static_cast<unsigned char>(step);
            auto* block = static_cast<unsigned char*>(plat::RefPool::allocate(size));
            std::memset(block, mark, size);
            held.push_back({block, size, mark});
            continue;
        }
        const std::size_t at = draw() % held.size();
        const Held h = held[at];
        for (std::size_t i = 0; i < h.size; ++i)
            ASSERT_EQ(h.block[i], h.mark) << "step " << step << " size " << h.size;
        plat::RefPool::deallocate(h.block, h.size);
        held[at] = held.back();
        held.pop_back();
    }
    for (const Held& h : held)
        plat::RefPool::deallocate(h.block, h.size);
}

// A block is held from the moment it is handed out until it is given back, and only at its
// start: not inside it, not once freed (until handed out again), never for other addresses.
TEST(RefPool, BlocksAreHeldExactlyWhileHandedOut) {
    const std::size_t before = plat::RefPool::held_count();
    int on_stack = 0;
    EXPECT_FALSE(plat::RefPool::is_held(nullptr));
    EXPECT_FALSE(plat::RefPool::is_held(&on_stack));
    for (const std::size_t size : {std::size_t{24}, std::size_t{48}, std::size_t{64},
                                   std::size_t{200}, std::size_t{512}, std::size_t{700}}) {
        SCOPED_TRACE(size);
        auto* a = static_cast<unsigned char*>(plat::RefPool::allocate(size));
        auto* b = static_cast<unsigned char*>(plat::RefPool::allocate(size));
        EXPECT_TRUE(plat::RefPool::is_held(a));
        EXPECT_TRUE(plat::RefPool::is_held(b));
        EXPECT_FALSE(plat::RefPool::is_held(a + 16));
        EXPECT_FALSE(plat::RefPool::is_held(a + size - 1));
        EXPECT_EQ(plat::RefPool::held_count(), before + 2);
        plat::RefPool::deallocate(a, size);
        EXPECT_FALSE(plat::RefPool::is_held(a));
        EXPECT_TRUE(plat::RefPool::is_held(b));
        EXPECT_EQ(plat::RefPool::held_count(), before + 1);
        auto* again = static_cast<unsigned char*>(plat::RefPool::allocate(size));
        EXPECT_TRUE(plat::RefPool::is_held(again));
        plat::RefPool::deallocate(again, size);
        plat::RefPool::deallocate(b, size);
        EXPECT_FALSE(plat::RefPool::is_held(b));
        EXPECT_EQ(plat::RefPool::held_count(), before);
    }
}

} // namespace
