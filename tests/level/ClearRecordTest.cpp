/*
 * Runs the clear record through its delay calculation, its two parallel hit lists and its reset.
 * The delay cases come from a table, and each one gets a fresh record so that no case affects the
 * next. Hits and cleared types share an index, and reset must empty both lists while keeping their
 * memory.
 */
#include "level/ClearRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ClearRecord, EffectDelayByDistanceAndHits) {
    struct Case {
        std::vector<std::int32_t> hits;
        float delay_before;
        GridPos source, target;
        int hit;
        float delay_after;
    };
    // The longer cases all span a distance of 5: from (2, 2) to (5, 6) is 3 and 4 squares, so
    // sqrt(9 + 16) = 5.
    const Case cases[] = {
        {{3}, 0.0f, {0, 0}, {0, 5}, 3, 0.05f},   // line hit five squares away
        {{1, 3}, 0.0f, {0, 0}, {0, 5}, 3, 0.0f}, // a match hit keeps 0
        {{}, 0.0f, {0, 0}, {3, 4}, 5, 0.4f},     // no hits yet, colour hit at distance 5
        {{4, 5, 8}, 0.0f, {2, 2}, {5, 6}, 4, 0.05f},
        {{3}, 0.3f, {0, 0}, {0, 5}, 3, 0.05f},  // a larger delay is lowered
        {{1}, 0.3f, {0, 0}, {0, 5}, 1, 0.3f},   // d = 0.4: never raised
        {{3}, 0.02f, {0, 0}, {0, 5}, 3, 0.02f}, // a smaller delay stays
        {{3}, 0.0f, {1, 1}, {1, 2}, 3, 0.0f},   // near squares: d is not below 0
        {{3}, 0.3f, {1, 1}, {1, 1}, 4, 0.0f},
    };
    for (const Case& c : cases) {
        ClearRecord r;
        r.hits = c.hits;
        r.delay = c.delay_before;
        r.of_set_effect_time_post(c.source, c.target, c.hit);
        EXPECT_NEAR(r.delay, c.delay_after, 1e-5) << c.hits.size() << " hits, hit " << c.hit;
    }
}

TEST(ClearRecord, HitsKeepTheirClearedTypesByIndex) {
    ClearRecord r;
    r.of_add_hit(4);
    r.of_add_hit(1, 3);
    r.of_add_hit(5);
    EXPECT_EQ(r.hits, (std::vector<std::int32_t>{4, 1, 5}));
    // The types list grows only as far as the last hit that names a type: the untyped 4 is padded
    // with -1 at index 0, 3 lands at index 1, and the later 5 adds nothing.
    EXPECT_EQ(r.hit_types, (std::vector<std::int32_t>{-1, 3}));
    EXPECT_TRUE(r.of_has_hit(5));
    EXPECT_FALSE(r.of_has_hit(12));
}

TEST(ClearRecord, ResetRestoresTheDefaults) {
    ClearRecord r;
    r.of_add_hit(1, 2);
    r.footcloth = 1;
    r.delay = 0.5f;
    r.follow_tool = 14;
    r.follow_pos = {3, 4};
    r.of_reset();
    EXPECT_TRUE(r.hits.empty());
    EXPECT_TRUE(r.hit_types.empty());
    EXPECT_EQ(r.footcloth, 0);
    EXPECT_EQ(r.delay, 0.0f);
    EXPECT_EQ(r.follow_tool, 0);
    EXPECT_TRUE(r.follow_pos.is_none());
}

TEST(ClearRecord, ResetKeepsTheRoomOfItsLists) {
    ClearRecord r;
    for (int i = 0; i < 6; ++i)
        r.of_add_hit(1, i);
    const std::int32_t* hits = r.hits.data();
    const std::int32_t* types = r.hit_types.data();
    r.of_reset();
    r.of_add_hit(2, 0);
    EXPECT_EQ(r.hits.data(), hits);
    EXPECT_EQ(r.hit_types.data(), types);
}

} // namespace
