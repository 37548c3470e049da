/*
 * Builds LevelTargets objects from short level texts and checks the goals, lists, pass state,
 * stars and counters that come out. The state under test is one table of slots: key records in the
 * text fill the goals, the tests then write counters through of_set, of_add_score or of_cal_big,
 * and the list items point straight at those slots. of_progress_slot pairs a goal with its
 * counter, and that pair decides what is left and whether the level is passed. Settings come
 * through the shared FileUtils, which the fixture resets after each test.
 */
#include "level/LevelTargets.h"
#include "core/PF.h"
#include "platform/runtime/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

// A TargetItem holds pointers to the slots of the object that built it, so a copied or moved
// LevelTargets could carry items that still point into the old object. These checks stop the build
// if copying or moving becomes possible.
static_assert(!std::is_copy_constructible_v<LevelTargets>);
static_assert(!std::is_copy_assignable_v<LevelTargets>);
static_assert(!std::is_move_constructible_v<LevelTargets>);
static_assert(!std::is_move_assignable_v<LevelTargets>);

// Records made here are joined into one level text, so a test names just the keys it cares about
// and leaves the other goals at 0.
std::string key(const std::string& name, std::int64_t value) {
    return PF::create_key(name, value);
}

// Keeps the order of the list, so one comparison checks both which goals are shown and in what
// order.
std::vector<std::string> pictures(const std::vector<TargetItem>& items) {
    std::vector<std::string> names;
    for (const TargetItem& item : items)
        names.push_back(item.picture);
    return names;
}

class LevelTargetsTest : public ::testing::Test {
protected:
    // FileUtils is a single shared instance, and an overlay set by one test would otherwise still
    // be there when the next one builds its targets.
    void TearDown() override { plat::FileUtils::get().reset(); }
};

// Stars one and two are 40% and 70% of the three-star score, cut toward zero: 70 gives 28 and 49,
// 1 gives 0 and 0, and -15 gives -6 and -10 (from -10.5). Values given for star1 and star2 in the
// text are ignored, even when they come after star3.
TEST_F(LevelTargetsTest, StarThresholdsFollowTheThreeStarScore) {
    struct Case {
        std::string text;
        std::int64_t one, two, three;
    };
    // The last row is the largest 64-bit value. Multiplying it by 4 or 7 before dividing would
    // overflow, and a double could not hold the exact results, so this row pins down whole-number
    // arithmetic that keeps each step in range.
    const Case cases[] = {
        {key("target_score_star3", 10000) + key("target_score_star1", 1) +
             key("target_score_star2", 2),
         4000, 7000, 10000},
        {key("target_score_star3", 1), 0, 0, 1},
        {key("target_score_star3", 70), 28, 49, 70},
        {key("target_score_star3", -15), -6, -10, -15},
        {key("target_score_star1", 500), 0, 0, 0},
        {"[target_score_star3]9223372036854775807[target_score_star3]", 3689348814741910322,
         6456360425798343064, 9223372036854775807},
    };
    for (const Case& c : cases) {
        LevelTargets targets(c.text);
        EXPECT_EQ(targets.of_get(TargetSlot::score_star1), c.one) << c.text;
        EXPECT_EQ(targets.of_get(TargetSlot::score_star2), c.two) << c.text;
        EXPECT_EQ(targets.of_get(TargetSlot::score_star3), c.three) << c.text;
    }
}

// Walks the whole table, so a slot that gains a non-zero start value must be added here. The
// special pairs test skips the same two slots for that reason.
TEST_F(LevelTargetsTest, FreshTargetsHoldOnlyTheScoreEffectBase) {
    LevelTargets targets("");
    for (int i = 0; i < kTargetSlotCount; ++i) {
        auto slot = static_cast<TargetSlot>(i);
        std::int64_t expected = slot == TargetSlot::score_effect_base ? 2000
                                : slot == TargetSlot::score_type      ? 1
                                                                      : 0;
        EXPECT_EQ(targets.of_get(slot), expected) << i;
    }
}

// An empty goal list counts as passed, so a caller cannot read is_passed as proof that something
// was achieved.
TEST_F(LevelTargetsTest, NoGoalsPassAtOnce) {
    LevelTargets targets("[level]nothing here[level]");
    EXPECT_TRUE(targets.of_get_target_list().empty());
    EXPECT_TRUE(targets.of_get_target_left().empty());
    EXPECT_TRUE(targets.is_passed());
}

// These goals are not taken from the text even when a record for them exists. They reach the list
// only once their slots are set, as the next test does for jelly and footcloth.
TEST_F(LevelTargetsTest, BoardGoalsHaveNoKey) {
    LevelTargets targets(key("target_jelly", 5) + key("target_bear", 3) +
                         key("target_footcloth", 4) + key("target_collect1", 2));
    EXPECT_TRUE(targets.of_get_target_list().empty());
}

// The list has its own fixed order, independent of the order of the records. Goal 11 is set to 4
// and still gets no entry, while jelly and footcloth appear because their slots were set directly.
TEST_F(LevelTargetsTest, ShownListPutsTheBottleBeforeTheHardstonesAndNeverGoal11) {
    LevelTargets targets(key("target_hardstone1", 2) + key("target_bottle", 3) +
                         key("target_bigstone_type8", 1) + key("target_s2", 10) +
                         key("target_score", 900) + key("target_footcloth", 9));
    targets.of_set(TargetSlot::target_none_11, 4);
    targets.of_set(TargetSlot::target_jelly, 6);
    targets.of_set(TargetSlot::target_footcloth, 40);
    const std::vector<std::string> expected = {
        "target_score.png",         "jelly1.png",     "f2.png",
        "target_bottle.png",        "hardstone1.png", "footcloth.png",
        "target_bigstone_type8.png"};
    EXPECT_EQ(pictures(targets.of_get_target_list()), expected);
}

// Each row builds a level with a single goal of 7, so the list must hold exactly one item. The
// picture cannot be derived from the key: target_stone_0 shows target_stone1.png, but
// target_stone_1 shows stone_oil.png.
TEST_F(LevelTargetsTest, EveryKeyedGoalReadsIntoItsSlotAndShowsItsPicture) {
    struct Case {
        const char* key;
        TargetSlot goal, progress;
        const char* picture;
    };
    const Case cases[] = {
        {"target_score", TargetSlot::target_score, TargetSlot::score, "target_score.png"},
        {"target_s0", TargetSlot::target_s0, TargetSlot::count_s0, "f0.png"},
        {"target_s7", TargetSlot::target_s7, TargetSlot::count_s7, "f7.png"},
        {"target_s13", TargetSlot::target_s13, TargetSlot::count_s13, "f13.png"},
        {"target_same", TargetSlot::target_same, TargetSlot::count_same, "target_same.png"},
        {"target_line_line", TargetSlot::target_line_line, TargetSlot::count_line_line,
         "target_line_line.png"},
        {"target_same_bomb", TargetSlot::target_same_bomb, TargetSlot::count_same_bomb,
         "target_same_bomb.png"},
        {"target_stone_0", TargetSlot::target_stone_0, TargetSlot::count_stone_0,
         "target_stone1.png"},
        {"target_stone_1", TargetSlot::target_stone_1, TargetSlot::count_stone_1, "stone_oil.png"},
        {"target_movestone", TargetSlot::target_movestone, TargetSlot::count_movestone,
         "move_stone1.png"},
        {"target_firefly", TargetSlot::target_firefly, TargetSlot::count_firefly,
         "target_firefly.png"},
        {"target_bottle", TargetSlot::target_bottle, TargetSlot::count_bottle, "target_bottle.png"},
        {"target_bigstone_type1", TargetSlot::target_bigstone_type1,
         TargetSlot::count_bigstone_type1, "target_bigstone_type1.png"},
    };
    for (const Case& c : cases) {
        LevelTargets targets(key(c.key, 7));
        EXPECT_EQ(targets.of_get(c.goal), 7) << c.key;
        EXPECT_EQ(LevelTargets::of_progress_slot(c.goal), c.progress) << c.key;
        auto items = targets.of_get_target_list();
        // Has to be an ASSERT, since the lines below read items[0], which does not exist in an
        // empty list.
        ASSERT_EQ(items.size(), 1u) << c.key;
        EXPECT_EQ(items[0].picture, c.picture);
        // Compares addresses, not values: an item must refer to the live slot, so that later
        // changes to a counter show through it.
        EXPECT_EQ(items[0].goal, &targets.of_slot(c.goal));
        EXPECT_EQ(items[0].progress, &targets.of_slot(c.progress));
    }
}

// The lock goal of -2 is no goal, because only values above zero count. Goal 11 is missing from
// the shown list but still takes part here: setting it to 1 blocks the pass until its counter
// reaches 1.
TEST_F(LevelTargetsTest, PassingNeedsEveryPositiveGoalGoal11Included) {
    LevelTargets targets(key("target_s1", 3) + key("target_lock", -2));
    EXPECT_FALSE(targets.is_passed());
    targets.of_set(TargetSlot::count_s0 /* colour 0 is not a goal */, 99);
    EXPECT_FALSE(targets.is_passed());
    // slot_after steps one slot on from count_s0 to reach the counter of target_s1, which relies
    // on the colour counters lying next to each other in the enum.
    targets.of_set(slot_after(TargetSlot::count_s0, 1), 3);
    EXPECT_TRUE(targets.is_passed());
    targets.of_set(TargetSlot::target_none_11, 1);
    EXPECT_FALSE(targets.is_passed());
    targets.of_set(TargetSlot::count_none_11, 1);
    EXPECT_TRUE(targets.is_passed());
}

// What is left is held at zero: 5 of 3 chocolate gives 0, not -2, and 1 of 4 oil gives 3. A
// finished goal keeps its place in of_get_target_left, so its indexes match those of the target
// list.
TEST_F(LevelTargetsTest, AnOverAchievedGoalStaysDone) {
    LevelTargets targets(key("target_chocolate", 3) + key("target_oil", 4));
    targets.of_set(TargetSlot::count_chocolate, 5);
    targets.of_set(TargetSlot::count_oil, 1);
    auto items = targets.of_get_target_list();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].done);
    EXPECT_EQ(items[0].of_get_left(), 0);
    EXPECT_FALSE(items[1].done);
    EXPECT_EQ(targets.of_get_target_left(), (std::vector<int>{0, 3}));
}

// The stored list stays empty until of_build_target_list runs. After that its items follow the
// slots without a rebuild: setting count_lock to 1 leaves 2 - 1 = 1. A goal set to 0 is gone after
// the next build.
TEST_F(LevelTargetsTest, ShownListIsRebuiltOnDemandAndPointsIntoTheSlots) {
    LevelTargets targets(key("target_score", 500) + key("target_lock", 2));
    EXPECT_TRUE(targets.of_shown_target_list().empty());
    targets.of_build_target_list();
    ASSERT_EQ(targets.of_shown_target_list().size(), 2u);
    targets.of_set(TargetSlot::count_lock, 1);
    EXPECT_EQ(targets.of_shown_target_list()[1].of_get_left(), 1);
    targets.of_set(TargetSlot::target_score, 0);
    targets.of_build_target_list();
    EXPECT_EQ(pictures(targets.of_shown_target_list()), (std::vector<std::string>{"lock1.png"}));
}

// The setting is read as a leading number, so " 2x" counts as 2, while 3, -2 and an empty value
// fall back to 1.
TEST_F(LevelTargetsTest, ScoreTypeIsTwoOnlyWhenTheSettingSaysTwo) {
    struct Case {
        const char* setting;
        std::int64_t expected;
    };
    const Case cases[] = {{"2", 2}, {"3", 1}, {"1", 1}, {"", 1}, {" 2x", 2}, {"-2", 1}};
    for (const Case& c : cases) {
        // The overlay has to be in place before the targets are built, and each setting gets a new
        // object so that nothing carries over.
        plat::FileUtils::get().set_overlay("config/apple_setting",
                                           PF::create_key("game_score_type", c.setting));
        LevelTargets targets("");
        EXPECT_EQ(targets.of_get(TargetSlot::score_type), c.expected) << c.setting;
    }
    // Covers having no overlay at all, which is a different case from a record with an empty
    // value.
    plat::FileUtils::get().clear_overlay();
    EXPECT_EQ(LevelTargets("").of_get(TargetSlot::score_type), 1);
}

// With 1000 for three stars the thresholds are 400, 700 and 1000, and reaching one exactly is
// enough: 699 gives one star, 700 gives two. The last step takes 900 away; the score falls to 100,
// but the best score and the stars stay where they were.
TEST_F(LevelTargetsTest, AddingScoreRaisesBestAndStars) {
    LevelTargets targets(key("target_score_star3", 1000));
    targets.of_set(TargetSlot::best_score, 500);
    struct Step {
        std::int64_t points, score, best, stars;
    };
    const Step steps[] = {
        {100, 100, 500, 0}, {300, 400, 500, 1},   {299, 699, 699, 1},
        {1, 700, 700, 2},   {300, 1000, 1000, 3}, {-900, 100, 1000, 3},
    };
    for (const Step& s : steps) {
        targets.of_add_score(s.points);
        EXPECT_EQ(targets.of_get(TargetSlot::score), s.score) << s.points;
        EXPECT_EQ(targets.of_get(TargetSlot::best_score), s.best) << s.points;
        EXPECT_EQ(targets.of_get(TargetSlot::star_level), s.stars) << s.points;
    }
}

// All three thresholds are 0 here, so a score of 0 meets them. The stars are 0 on a fresh object
// and change only through of_add_score, which is why adding nothing still matters.
TEST_F(LevelTargetsTest, WithoutThresholdsTheFirstScoreGivesThreeStars) {
    LevelTargets targets("");
    targets.of_add_score(0);
    EXPECT_EQ(targets.of_get(TargetSlot::star_level), 3);
}

// Signed overflow is undefined in C++, so the sum has to be limited before or instead of adding;
// the score stays at the maximum.
TEST_F(LevelTargetsTest, ScoreSaturatesInsteadOfOverflowing) {
    LevelTargets targets("");
    targets.of_add_score(std::numeric_limits<std::int64_t>::max());
    targets.of_add_score(1);
    EXPECT_EQ(targets.of_get(TargetSlot::score), std::numeric_limits<std::int64_t>::max());
}

// of_slot must return a reference even for a bad index. The 9 written through it may not survive
// to the next call, so that reference has to lead to a spare place that reads as zero again each
// time.
TEST_F(LevelTargetsTest, SlotsOutsideTheRangeReadAsZero) {
    LevelTargets targets("");
    for (int index : {-1, 128, 1000}) {
        auto slot = static_cast<TargetSlot>(index);
        targets.of_set(slot, 5);
        EXPECT_EQ(targets.of_get(slot), 0);
        targets.of_slot(slot) = 9;
        EXPECT_EQ(targets.of_slot(slot), 0);
    }
}

// A pair can raise more than its own counter: class 4 counts bomb with line and also one bomb and
// one line. Class 9 raises count_fish_same but has no picture. Classes without a pair raise
// nothing, yet of_cal_big still returns true for them.
TEST_F(LevelTargetsTest, SpecialPairsCountAndShowTheirPictures) {
    struct Case {
        int swap_class;
        std::vector<TargetSlot> raised;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {2, {TargetSlot::count_line_line}, {"target_line_line.png"}},
        {3, {TargetSlot::count_bomb_bomb}, {"target_bomb_bomb.png"}},
        {4,
         {TargetSlot::count_bomb_line, TargetSlot::count_bomb, TargetSlot::count_line},
         {"target_bomb_line.png", "target_bomb.png", "target_line.png"}},
        {5, {}, {}},
        {6, {TargetSlot::count_same_line}, {"target_same_line.png"}},
        {7,
         {TargetSlot::count_same_bomb, TargetSlot::count_bomb},
         {"target_same_bomb.png", "target_bomb.png"}},
        {8, {TargetSlot::count_same_same}, {"target_same_same.png"}},
        {9, {TargetSlot::count_fish_same}, {}},
        {10, {}, {}},
        {-3, {}, {}},
    };
    for (const Case& c : cases) {
        LevelTargets targets("");
        EXPECT_TRUE(targets.of_cal_big(c.swap_class));
        int raised = 0;
        for (int i = 0; i < kTargetSlotCount; ++i) {
            auto slot = static_cast<TargetSlot>(i);
            // These two start at non-zero values, so the 0 or 1 expected below does not apply to
            // them.
            if (slot == TargetSlot::score_type || slot == TargetSlot::score_effect_base) continue;
            bool expected = std::find(c.raised.begin(), c.raised.end(), slot) != c.raised.end();
            EXPECT_EQ(targets.of_get(slot), expected ? 1 : 0) << c.swap_class << " slot " << i;
            raised += expected;
        }
        // Confirms that each slot named in the row was really met in the loop; a repeated slot, or
        // one beyond the table, would make the count fall short.
        EXPECT_EQ(raised, static_cast<int>(c.raised.size()));
        EXPECT_EQ(targets.of_get_target_play_imgs_big(c.swap_class), c.pictures) << c.swap_class;
    }
}

} // namespace
