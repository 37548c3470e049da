/*
 * Checks how LevelTargets turns the change of one square, given as the cell before and after, into
 * points, raised counts and target pictures. The first test runs a table of such changes through
 * both the picture list and of_cal, and compares all but three slots, so an unexpected rise fails
 * too. The next one repeats of_cal with values at the ends of int. The fixture at the end switches
 * the configured score type to 2 through a file overlay, which must be in place before
 * LevelTargets is built, and checks the rule that replaces the score according to the chain.
 */
#include "core/PF.h"
#include "level/BoardCell.h"
#include "level/LevelTargets.h"
#include "platform/runtime/FileUtils.h"
#include "support/Squares.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

using Cell = BoardCell;
using Raised = std::map<TargetSlot, std::int64_t>;
using Pictures = std::vector<std::string>;

using testsupport::blocker;
using testsupport::chocolate;
using testsupport::piece;
using testsupport::stone;

// A default cell stands for a cleared square.
Cell empty() {
    return Cell();
}

// The blocker's own hit points stay at 20 before and after, so only the drop in bigstone_hp can
// give points: from 6 to 4 gives 200.
Cell bigstone_anchor(int type, int bigstone_hp) {
    Cell cell = blocker(Cell::BLOCKER_BIGSTONE, 20);
    cell.bigstone_anchor = 1;
    cell.bigstone_type = type;
    cell.bigstone_hp = bigstone_hp;
    return cell;
}

// Works on its own copy and returns it, so a table row can build a changed cell in one expression
// and leave the source as it was.
template <class Change> Cell with(Cell cell, Change change) {
    change(cell);
    return cell;
}

// The colour counts lie one after another from count_s0, so colour 2 is two slots further on. The
// table finds typed slots the same way but counts types from 1: collect type 4 is count_collect1
// plus 3.
TargetSlot color_count(int color) {
    return slot_after(TargetSlot::count_s0, color);
}

// Every slot that of_cal may raise, compared against the expected rises (others stay 0).
void expect_raised(const LevelTargets& targets, const Raised& raised, const std::string& name) {
    for (int i = 0; i < kTargetSlotCount; ++i) {
        auto slot = static_cast<TargetSlot>(i);
        // These hold settings or input and not counts. The clear test sets combo_count itself, so
        // it would differ from 0 without a rise.
        if (slot == TargetSlot::score_type || slot == TargetSlot::score_effect_base ||
            slot == TargetSlot::combo_count)
            continue;
        // A slot missing from the map must be 0, so an empty map states that nothing was raised.
        auto it = raised.find(slot);
        EXPECT_EQ(targets.of_get(slot), it == raised.end() ? 0 : it->second)
            << name << ": slot " << i;
    }
}

struct ClearCase {
    const char* name;
    // The square's state on both sides of one step. What is scored is the difference, so equal
    // cells give nothing, even with a combo of 5.
    Cell before, after;
    // A cleared piece adds 20 points per combo step: a jelly layer with combo 3 gives 1000 + 60 =
    // 1060, and a same-colour bomb with combo 2 gives 1500 + 40 = 1540. Blockers and goods get no
    // such bonus, so the stone with combo 4 stays at 100.
    std::int64_t combo, points;
    // Most obstacles count once, when their last layer goes: jelly from 2 to 1 scores but raises
    // nothing. Fireflies and big stones count each hit point lost, so 200 to 197 raises the
    // firefly count by 3.
    Raised raised;
    // The order matters, since the lists are compared as vectors. The big stone's names end in a
    // number: going from 6 to 4 gives ";4" and then ";5".
    Pictures pictures;
};

// Gains on one square add up: the locked line special on jelly gives 1000 for the jelly, 500 for
// the special and 100 for the lock, 1600 in all.
TEST(LevelTargetsProgress, OneSquaresClearScoresCountsAndShowsPictures) {
    auto jelly = [](int layers) { return [layers](Cell& c) { c.jelly = layers; }; };
    // The third argument of piece is the bomb's state. Going off moves it from 1 to 2, or from 3
    // to 4, and raises only the colour count. Removal from state 2 or 4 raises the colour again,
    // adds the bomb count and gives 1000 points, while a bomb removed in state 1 gives neither.
    const ClearCase cases[] = {
        {"plain piece off two-layer jelly, combo 3",
         with(piece(2), jelly(2)),
         with(empty(), jelly(1)),
         3,
         1060,
         {{color_count(2), 1}},
         {"f2.png"}},
        {"last jelly layer",
         with(piece(1), jelly(1)),
         empty(),
         0,
         1000,
         {{TargetSlot::count_jelly, 1}, {color_count(1), 1}},
         {"jelly1.png", "f1.png"}},
        {"jelly under a piece that stays",
         with(piece(1), jelly(3)),
         with(piece(1), jelly(2)),
         0,
         1000,
         {},
         {}},
        {"plain piece, no combo", piece(0), empty(), 0, 0, {{color_count(0), 1}}, {"f0.png"}},
        {"same-colour bomb",
         piece(8, 5),
         empty(),
         0,
         1500,
         {{TargetSlot::count_same, 1}},
         {"target_same.png"}},
        {"same-colour bomb with combo 2",
         piece(8, 5),
         empty(),
         2,
         1540,
         {{TargetSlot::count_same, 1}},
         {"target_same.png"}},
        {"wheel", piece(8, 7), empty(), 1, 20, {}, {}},
        {"row special",
         piece(0, 1),
         empty(),
         0,
         500,
         {{color_count(0), 1}, {TargetSlot::count_line, 1}},
         {"f0.png", "target_line.png"}},
        {"column special",
         piece(7, 2),
         empty(),
         0,
         500,
         {{color_count(7), 1}, {TargetSlot::count_line, 1}},
         {"f7.png", "target_line.png"}},
        {"fish",
         piece(3, 6),
         empty(),
         0,
         500,
         {{color_count(3), 1}, {TargetSlot::count_fish, 1}},
         {"f3.png"}},
        {"bomb that went off, removed",
         piece(4, 4, 2),
         empty(),
         0,
         1000,
         {{color_count(4), 1}, {TargetSlot::count_bomb, 1}},
         {"f4.png", "target_bomb.png"}},
        {"double bomb gone off, removed",
         piece(4, 4, 4),
         empty(),
         0,
         1000,
         {{color_count(4), 1}, {TargetSlot::count_bomb, 1}},
         {"f4.png", "target_bomb.png"}},
        {"fresh bomb removed outright",
         piece(4, 4, 1),
         empty(),
         0,
         0,
         {{color_count(4), 1}},
         {"f4.png"}},
        {"fresh bomb goes off and stays",
         piece(5, 4, 1),
         piece(5, 4, 2),
         0,
         0,
         {{color_count(5), 1}},
         {"f5.png"}},
        {"double bomb goes off and stays",
         piece(5, 4, 3),
         piece(5, 4, 4),
         3,
         0,
         {{color_count(5), 1}},
         {"f5.png"}},
        {"timer bomb", piece(2, 10), empty(), 0, 1000, {{color_count(2), 1}}, {"f2.png"}},
        {"stone loses 2 of 3", blocker(0, 3), blocker(0, 1), 0, 200, {}, {}},
        {"stone loses its last",
         blocker(0, 1),
         empty(),
         4,
         100,
         {{TargetSlot::count_stone_0, 1}},
         {"target_stone1.png"}},
        {"oil stone",
         blocker(1, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_stone_1, 1}},
         {"stone_oil.png"}},
        {"2x2 stone part",
         blocker(12, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_stone_10, 1}},
         {"target_stone_10.png"}},
        {"2x2 big stone part",
         blocker(21, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_stone_20, 1}},
         {"target_stone_20.png"}},
        {"hardstone",
         blocker(60, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_hardstone1, 1}},
         {"hardstone1.png"}},
        {"mushroom", blocker(70, 1), empty(), 0, 100, {}, {}},
        {"firefly loses 3",
         blocker(50, 200),
         blocker(50, 197),
         0,
         600,
         {{TargetSlot::count_firefly, 3}},
         {"target_firefly.png", "target_firefly.png", "target_firefly.png"}},
        {"big stone anchor loses 2",
         bigstone_anchor(3, 6),
         bigstone_anchor(3, 4),
         0,
         200,
         {{slot_after(TargetSlot::count_bigstone_type1, 2), 2}},
         {"target_bigstone_type3.png;4", "target_bigstone_type3.png;5"}},
        {"big stone without a type", bigstone_anchor(0, 6), bigstone_anchor(0, 4), 0, 0, {}, {}},
        {"chocolate layer", chocolate(2), chocolate(1), 0, 200, {}, {}},
        {"chocolate removed",
         chocolate(1),
         empty(),
         0,
         200,
         {{TargetSlot::count_chocolate, 1}},
         {"chocolate1.png"}},
        {"move stone",
         stone(0, 2),
         empty(),
         0,
         200,
         {{TargetSlot::count_movestone, 1}},
         {"move_stone1.png"}},
        {"move static stone",
         stone(2, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_move_static_stone, 1}},
         {"target_move_static_stone.png"}},
        {"hard move stone",
         stone(3, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_hard_move_stone, 1}},
         {"target_hard_move_stone.png"}},
        {"bottle",
         stone(4, 1),
         empty(),
         0,
         100,
         {{TargetSlot::count_bottle, 1}},
         {"target_bottle.png"}},
        {"ghost", stone(1, 1), empty(), 0, 100, {}, {}},
        {"goods 13",
         with(empty(), [](Cell& c) { c.kind = 13; }),
         empty(),
         2,
         0,
         {{TargetSlot::count_s13, 1}},
         {"f13.png"}},
        {"lock layer",
         with(piece(1), [](Cell& c) { c.lock = 2; }),
         with(piece(1), [](Cell& c) { c.lock = 1; }),
         0,
         100,
         {},
         {}},
        {"lock gone",
         with(piece(1), [](Cell& c) { c.lock = 1; }),
         piece(1),
         0,
         100,
         {{TargetSlot::count_lock, 1}},
         {"lock1.png"}},
        {"oil gone",
         with(piece(1), [](Cell& c) { c.oil = 2; }),
         piece(1),
         0,
         200,
         {{TargetSlot::count_oil, 1}},
         {"oil1.png"}},
        {"bear anchor gone",
         with(piece(0), [](Cell& c) { c.bear_anchor = 1; }),
         piece(0),
         0,
         1000,
         {{TargetSlot::count_bear, 1}},
         {"target_bear.png"}},
        {"collect item",
         with(piece(2), [](Cell& c) { c.collect_type = 4; }),
         empty(),
         1,
         20,
         {{color_count(2), 1}, {slot_after(TargetSlot::count_collect1, 3), 1}},
         {"f2.png", "target_collect4.png"}},
        {"locked line special on jelly",
         with(piece(3, 2), [](Cell& c) { c.jelly = 1, c.lock = 1; }),
         empty(),
         0,
         1600,
         {{TargetSlot::count_jelly, 1},
          {color_count(3), 1},
          {TargetSlot::count_line, 1},
          {TargetSlot::count_lock, 1}},
         {"jelly1.png", "f3.png", "target_line.png", "lock1.png"}},
        {"nothing changed", piece(2), piece(2), 5, 0, {}, {}},
    };
    for (const ClearCase& c : cases) {
        // Fresh targets for each row keep counts from carrying over to the next.
        LevelTargets targets("");
        // The combo must be set before of_cal, which reads it for the bonus.
        targets.of_set(TargetSlot::combo_count, c.combo);
        // Pictures are asked for before of_cal, so that the check below can show that this call
        // leaves the counts alone.
        EXPECT_EQ(targets.of_get_target_play_imgs(c.before, c.after), c.pictures) << c.name;
        expect_raised(targets, {}, std::string(c.name) + " (pictures count nothing)");
        // This call both returns the points and raises the counts, so the slots are compared after
        // it.
        EXPECT_EQ(targets.of_cal(c.before, c.after), c.points) << c.name;
        expect_raised(targets, c.raised, c.name);
    }
}

// Layer, hit-point and layer counts at the ends of their type: the points are the widened
// difference, never an overflowed one.
TEST(LevelTargetsProgress, ExtremeSquareValuesNeverOverflowThePoints) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // One side is widened before the subtraction, because the result, 4294967295, does not fit in
    // an int.
    constexpr std::int64_t kSpan = std::int64_t{kMax} - kMin;
    struct Case {
        const char* name;
        Cell before, after;
        std::int64_t points;
    };
    // The factors are the points per layer or hit point: 100 for a stone, and 200 for lock and oil
    // together, at 100 each. The chocolate's layers are changed after it is made, so the cell
    // after is still chocolate and just the layers differ.
    const Case cases[] = {
        {"stone of the largest hit points", blocker(0, kMax), blocker(0, kMin), 100 * kSpan},
        {"lock and oil", with(piece(1), [](Cell& c) { c.lock = kMax, c.oil = kMax; }),
         with(piece(1), [](Cell& c) { c.lock = kMin, c.oil = kMin; }), 200 * kSpan},
        {"chocolate", chocolate(kMax),
         with(chocolate(1), [](Cell& c) { c.chocolate_layers = kMin; }), 200 * kSpan},
        {"move stone", stone(0, kMax), stone(0, kMin), 100 * kSpan},
    };
    for (const Case& c : cases) {
        LevelTargets targets("");
        EXPECT_EQ(targets.of_cal(c.before, c.after), c.points) << c.name;
    }
}

class ScoreType2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // LevelTargets takes the score type from this setting, so the overlay has to be set before
        // a test builds one.
        plat::FileUtils::get().set_overlay("config/apple_setting",
                                           PF::create_key("game_score_type", 2));
    }
    // FileUtils is shared by the whole program, so an overlay left behind would change the score
    // type for later tests.
    void TearDown() override { plat::FileUtils::get().reset(); }
};

// The rows fit 100 points plus 50 per chain step: chain 2 gives 200 and chain 3 gives 250. At
// chain 10 a plain piece gets 500 and not 600, so the growth is capped. A cleared special adds
// 200, which makes 700 at chain 10 and 300 at chain 0.
TEST_F(ScoreType2Test, ChainRuleReplacesTheScore) {
    struct Case {
        const char* name;
        Cell before, after;
        // The chain goes in through chain_count, and the score is the full result and not an
        // addition to an earlier one.
        std::int64_t chain, score;
    };
    // Cases without a score give 0 whatever the chain: blockers, the colourless special and pieces
    // that stay. A bomb that goes off scores though it stays on the board, but without the extra
    // for specials: chain 4 gives 100 + 200 = 300.
    const Case cases[] = {
        {"plain piece, chain 10", piece(1), empty(), 10, 500},
        {"special, chain 10", piece(1, 1), empty(), 10, 700},
        {"timer bomb, chain 10", piece(1, 10), empty(), 10, 700},
        {"plain piece, chain 2", piece(1), empty(), 2, 200},
        {"special, chain 0", piece(2, 6), empty(), 0, 300},
        {"luck egg is no special here", piece(2, 12), empty(), 0, 100},
        {"an empty square stays empty", empty(), empty(), 3, 250},
        {"colourless special", piece(8, 5), empty(), 10, 0},
        {"bomb goes off and stays", piece(3, 4, 1), piece(3, 4, 2), 4, 300},
        {"bomb hit but waiting", piece(3, 4, 1), piece(3, 4, 1), 4, 0},
        {"stone removed", blocker(0, 1), empty(), 10, 0},
        {"piece still there", piece(0), piece(0), 10, 0},
    };
    for (const Case& c : cases) {
        LevelTargets targets("");
        // Without type 2 the call would leave the score as it is, and the rows below would say
        // nothing about the chain rule.
        ASSERT_EQ(targets.of_get(TargetSlot::score_type), 2);
        targets.of_set(TargetSlot::chain_count, c.chain);
        // An arbitrary start value shows that the score is overwritten. Rows that expect 0 must
        // write that 0 as well.
        std::int64_t score = 12345;
        // The result comes back twice, as the return value and through the score argument, and
        // both must agree.
        EXPECT_EQ(targets.of_cal_score_type2(c.before, c.after, score), c.score) << c.name;
        EXPECT_EQ(score, c.score) << c.name;
    }
}

TEST_F(ScoreType2Test, OtherScoreTypesKeepTheScore) {
    // SetUp has already put type 2 in place, so it is taken away before the targets are built.
    plat::FileUtils::get().clear_overlay();
    LevelTargets targets("");
    // Under type 2 this chain would turn the score into 500, so an unchanged 1060 shows that the
    // rule did not run.
    targets.of_set(TargetSlot::chain_count, 10);
    std::int64_t score = 1060;
    EXPECT_EQ(targets.of_cal_score_type2(piece(1), empty(), score), 1060);
    EXPECT_EQ(score, 1060);
}

} // namespace
