/*
 * Checks what the effects layer shows and plays when a square is cleared, given the cell before,
 * the cell after and the hit record. Most of it is table driven: a case builds the two cells,
 * of_play_effect_clearing runs once for square (2, 2), and the logged effect calls, sounds and
 * skeleton nodes are compared with the case. The effects depend on the difference between the two
 * cells, on the level's goals and on the kind of hit. Separate tests at the end cover the delay,
 * the lifetime of the trigger skeleton and the replay on a big stone.
 */
#include "board/rules/HitKind.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/TargetSlot.h"
#include "platform/content/Sprite.h"
#include "support/BoardEffectsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using testsupport::BoardEffectsTest;

// These strings must stay above kCases: globals of one source file are initialised in the order
// they are defined, and the table copies them.
const std::string kJelly = "qvk_sound/sound_clear_jelly.mp3";
// Not tied to locks alone: moving oil and a move static stone that loses some of its layers are
// expected to play it too.
const std::string kLock = "qvk_sound/sound_clear_lock.mp3";
const std::string kOil = "qvk_sound/sound_clear_oil.mp3";
const std::string kStone = "qvk_sound/sound_clear_stone.mp3";
const std::string kStoneOil = "qvk_sound/sound_clear_stone_oil.mp3";
const std::string kMoveStone = "qvk_sound/sound_clear_move_stone.mp3";

// One square's clear: the record before and after, the hit list and the level's goals.
struct ClearCase {
    std::string name;
    // Receives two default cells and an empty record, and sets only what the case is about. A case
    // that leaves after alone therefore describes a square that ends up empty.
    std::function<void(BoardCell& before, BoardCell& after, ClearRecord& record)> make;
    // Compared in order and in full, so an extra call fails the case as well. The frame usually
    // names the layer that was lost, but the number of entries need not equal the layers: a lock
    // going from 3 to 2 expects both lock3 and lock2, and a hard move stone losing six layers
    // expects frames 5 down to 1.
    std::vector<std::string> effects; // particles ("frame count") and other effect calls
    // Order counts here too: a move static stone going from 5 to 3 plays the lock sound first and
    // the oil stone sound second.
    std::vector<std::string> sounds;
    int skeletons = 0;                                  // skeletons left in the effects layer
    // Goals change the effect for the same cells. An opened lock shows its particle with no goal
    // or with 3 of 3 reached, but not while the goal of 3 is open. A move static stone is thrown
    // at a count of 3 for a goal of 2, yet not at 2 of 2.
    std::vector<std::pair<TargetSlot, int>> goals = {}; // goal or progress slots to fill
    // With this set the oil case expects neither particle nor sound, though the same loss of oil
    // gives both on an ordinary square.
    bool fly_target = false;                            // the square merges into another
};

// The sub kind selects the effect: in the cases 0 is a layered stone, 1 an oil stone, 11 a part of
// a stone group, 50 a firefly, 60 a hard stone and 70 a mushroom.
BoardCell blocker(int sub, int hp) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_BLOCKER;
    cell.sub_kind = sub;
    cell.hp = hp;
    return cell;
}

// The type decides how a loss of layers looks: in the cases 0 is crushed by a skeleton, 1 is the
// ghost that shows nothing, 2 sheds move static layers and 3 sheds hard layers.
BoardCell stone(int type, int layers) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_STONE;
    cell.stone_type = type;
    cell.stone_layers = layers;
    return cell;
}

// The kind ends up in the effect's name or argument, as in particle_luck4.png for kind 4, while
// the tool picks the effect: 0 gives a box and a push, 1 the box without the push, 6 nothing.
BoardCell piece(int kind, int tool) {
    BoardCell cell;
    cell.kind = kind;
    cell.tool = tool;
    return cell;
}

// A default cell stands for an emptied square, so the fields a case does not mention must have
// defaults that mean "nothing here".
BoardCell gone() {
    return BoardCell();
}

class BoardEffectsClearTest : public BoardEffectsTest,
                              public ::testing::WithParamInterface<ClearCase> {
protected:
    // The effect calls the clear made, shortened: particles as "frame count", the others by a
    // short name with their number argument.
    std::vector<std::string> effect_calls() const {
        std::vector<std::string> out;
        for (const CallLog::Call& c : effects().calls.calls()) {
            // Drops the first two words of the logged arguments: "a b particle_oil1.png 1" becomes
            // "particle_oil1.png 1". With fewer than two spaces the inner search ends at npos,
            // npos + 1 wraps to 0, and the whole text is kept.
            const std::string args = c.args.substr(c.args.find(' ', c.args.find(' ') + 1) + 1);
            // Calls whose name is not listed here are left out of the result, so a new kind of
            // effect needs its own line before a case can expect it.
            if (c.name == "of_play_particle_other") out.push_back(args);
            if (c.name == "of_play_move_stone_clear_spine") out.push_back("move stone crush");
            if (c.name == "of_play_stone_clear_spine") out.push_back("stone crush");
            if (c.name == "of_play_throw")
                out.push_back("throw " + c.args.substr(0, c.args.find(' ')));
            if (c.name == "of_play_movie_box_exp") out.push_back("box " + args);
            if (c.name == "of_play_phisical_effect") out.push_back("push " + args);
        }
        return out;
    }
};

TEST_P(BoardEffectsClearTest, PlaysTheSquaresEffectsAndSounds) {
    const ClearCase c = GetParam();
    // Goals and the merge target have to be in place before the clear, because the effect is
    // chosen during the call.
    for (const auto& [slot, value] : c.goals)
        g->level_targets->of_set(slot, value);
    // Sends the tested square (2, 2) to (3, 2), which is what makes it a merging square.
    if (c.fly_target) g->level_model->fly_to[2][2] = GridPos(3, 2);
    BoardCell before, after;
    ClearRecord record;
    c.make(before, after, record);
    effects().of_play_effect_clearing(GridPos(2, 2), before, after, record);
    EXPECT_THAT(effect_calls(), ElementsAreArray(c.effects));
    EXPECT_THAT(sounds(), ElementsAreArray(c.sounds));
    // Skeletons are counted as nodes in the layer, since a trigger skeleton leaves no entry in
    // effect_calls.
    EXPECT_EQ(nodes_of_type(board().effect_layer, "SkeletonNode").size(),
              static_cast<std::size_t>(c.skeletons))
        << harness.dump(board().effect_layer);
    // Long enough for a skeleton to finish and remove itself; the trigger skeleton is gone after
    // 2.05 seconds.
    harness.advance(2.5);
    EXPECT_TRUE(nodes_of_type(board().effect_layer, "SkeletonNode").empty());
}

// A sound the same square plays twice at once is heard once (the manager's gap between plays).
const std::vector<ClearCase> kCases{
    {"JellyThinned",
     [](auto& b, auto& a, auto&) { b.jelly = 2, a.jelly = 1; },
     {"particle_jelly2.png 1"},
     {kJelly}},
    {"JellyGone",
     [](auto& b, auto& a, auto&) { b.jelly = 1, a.jelly = 0; },
     {"particle_jelly1.png 1"},
     {kJelly}},
    {"JellyKeptStillSounds", [](auto& b, auto& a, auto&) { b.jelly = a.jelly = 1; }, {}, {kJelly}},
    {"LockThreeToTwo",
     [](auto& b, auto& a, auto&) { b.lock = 3, a.lock = 2; },
     {"particle_lock3.png 1", "particle_lock2.png 1"},
     {kLock}},
    {"LockOpenedWithoutGoal",
     [](auto& b, auto& a, auto&) { b.lock = 1, a.lock = 0; },
     {"particle_lock1.png 1"},
     {kLock}},
    {"LockOpenedGoalOpen",
     [](auto& b, auto& a, auto&) { b.lock = 1, a.lock = 0; },
     {},
     {kLock},
     0,
     {{TargetSlot::target_lock, 3}}},
    {"LockOpenedGoalReached",
     [](auto& b, auto& a, auto&) { b.lock = 1, a.lock = 0; },
     {"particle_lock1.png 1"},
     {kLock},
     0,
     {{TargetSlot::target_lock, 3}, {TargetSlot::count_lock, 3}}},
    {"MovingOil",
     [](auto& b, auto& a, auto&) { b.moveoil = 1, a.moveoil = 0; },
     {"particle_moveoil1.png 2"},
     {kLock}},
    {"OilThinned",
     [](auto& b, auto& a, auto&) { b.oil = 2, a.oil = 1; },
     {"particle_oil2.png 1"},
     {kOil}},
    {"OilGone",
     [](auto& b, auto& a, auto&) { b.oil = 1, a.oil = 0; },
     {"particle_oil1.png 1"},
     {kOil}},
    {"OilOfAMergingSquare",
     [](auto& b, auto& a, auto&) { b.oil = 1, a.oil = 0; },
     {},
     {},
     0,
     {},
     true},
    {"MoveStone",
     [](auto& b, auto& a, auto&) { b = stone(0, 1), a = gone(); },
     {"move stone crush"},
     {kMoveStone},
     1},
    {"HardMoveStoneOfThreeLosesOne",
     [](auto& b, auto& a, auto&) { b = stone(3, 3), a = stone(3, 2); },
     {"particle_hard_move_stone3.png 2"},
     {kMoveStone}},
    {"HardMoveStoneOfSixLosesAll",
     [](auto& b, auto& a, auto&) { b = stone(3, 6), a = gone(); },
     {"particle_hard_move_stone5.png 2", "particle_hard_move_stone4.png 2",
      "particle_hard_move_stone3.png 2", "particle_hard_move_stone2.png 2",
      "particle_hard_move_stone1.png 2"},
     {kMoveStone}},
    {"MoveStaticStoneFiveToThree",
     [](auto& b, auto& a, auto&) { b = stone(2, 5), a = stone(2, 3); },
     {"particle_move_static_stone5.png 1", "particle_move_static_stone4.png 1"},
     {kLock, kStoneOil}},
    {"MoveStaticStoneGoneGoalEqualNoThrow",
     [](auto& b, auto& a, auto&) { b = stone(2, 2), a = gone(); },
     {"particle_move_static_stone2.png 1", "particle_move_static_stone1.png 1"},
     {kStone},
     0,
     {{TargetSlot::target_move_static_stone, 2}, {TargetSlot::count_move_static_stone, 2}}},
    {"MoveStaticStoneGonePastGoalThrows",
     [](auto& b, auto& a, auto&) { b = stone(2, 1), a = gone(); },
     {"particle_move_static_stone1.png 1", "throw target_move_static_stone.png"},
     {kStone},
     0,
     {{TargetSlot::target_move_static_stone, 2}, {TargetSlot::count_move_static_stone, 3}}},
    {"GhostShowsNothing", [](auto& b, auto& a, auto&) { b = stone(1, 1), a = gone(); }, {}, {}},
    {"ChocolateTwoToOne",
     [](auto& b, auto& a, auto&) {
         // The kind is set on both cells because the square stays chocolate; only the layer count
         // differs, and the particle carries the number of the lost layer, 2.
         b.kind = a.kind = BoardCell::KIND_CHOCOLATE;
         b.chocolate_layers = 2, a.chocolate_layers = 1;
     },
     {"particle_chocolate2.png 2"},
     {"qvk_sound/sound_clear_chocolate.mp3"}},
    {"ChocolateGone",
     [](auto& b, auto&, auto&) {
         // The after cell is left at its default, which already is the empty square.
         b.kind = BoardCell::KIND_CHOCOLATE;
         b.chocolate_layers = 1;
     },
     {"particle_chocolate1.png 2"},
     {"qvk_sound/sound_clear_chocolate.mp3"}},
    {"StoneTwoToNothing",
     [](auto& b, auto& a, auto&) { b = blocker(0, 2), a = gone(); },
     {"particle_stone2.png 1", "particle_stone1.png 1"},
     {"qvk_sound/sound_collect_stone1_duck.mp3"}},
    {"StoneThreeToTwo",
     [](auto& b, auto& a, auto&) { b = blocker(0, 3), a = blocker(0, 2); },
     {"particle_stone3.png 1"},
     {kStone}},
    {"ColoredStoneLowestFirst",
     [](auto& b, auto& a, auto&) {
         // Going from 3 to 1 loses layers 2 and 3, and the coloured stone plays them upwards. The
         // plain stone in StoneTwoToNothing plays its layers downwards, 2 before 1. In the file
         // name the colour comes before the layer.
         b = blocker(0, 3), a = blocker(0, 1);
         b.obstacle_color = a.obstacle_color = 2;
     },
     {"particle_stone_color2_2.png 1", "particle_stone_color2_3.png 1"},
     {kStone}},
    {"OilStone",
     [](auto& b, auto& a, auto&) { b = blocker(1, 1), a = gone(); },
     {"particle_stone_oil.png 1"},
     {kStoneOil}},
    {"HardStone",
     [](auto& b, auto& a, auto&) { b = blocker(60, 2), a = blocker(60, 1); },
     {"stone crush"},
     {kStone},
     1},
    {"StoneGroupPart",
     [](auto& b, auto& a, auto&) { b = blocker(11, 1), a = gone(); },
     {"particleother_symbol_light.png 1"},
     {kStone}},
    {"Firefly",
     [](auto& b, auto& a, auto&) { b = blocker(50, 1), a = gone(); },
     {"particle_firefly.png 1"},
     {"qvk_sound/sound_clear_firefly.mp3", kStone}},
    {"Mushroom",
     [](auto& b, auto& a, auto&) { b = blocker(70, 2), a = blocker(70, 1); },
     {"particle_mushroom2.png 2"},
     {kStone}},
    {"PlainPiece",
     [](auto& b, auto& a, auto&) { b = piece(3, 0), a = gone(); },
     {"box 3", "push 0"},
     {}},
    {"LinePieceNoPush",
     [](auto& b, auto& a, auto&) { b = piece(3, 1), a = gone(); },
     {"box 3"},
     {}},
    {"FishPieceNothing", [](auto& b, auto& a, auto&) { b = piece(3, 6), a = gone(); }, {}, {}},
    {"EggThenF",
     [](auto& b, auto& a, auto&) { b = piece(4, 11), a = gone(); },
     {"particle_egg4.png 1", "particle_f4.png 2", "push 0"},
     {kStone}},
    {"LuckAlone",
     [](auto& b, auto& a, auto&) { b = piece(4, 12), a = gone(); },
     {"particle_luck4.png 2", "push 0"},
     {"qvk_sound/sound_clear_luck.mp3"}},
    {"TimerBomb",
     [](auto& b, auto& a, auto&) { b = piece(1, 10), a = gone(); },
     {"particle_f1.png 2", "push 0"},
     {kStone}},
    {"ColorBombTriggers",
     [](auto& b, auto& a, auto& r) {
         b = piece(8, 5), a = gone();
         // The colour hit starts the bomb's trigger, which appears as one skeleton, with no
         // particle and no sound expected. The next two cases use the same cells and differ only
         // in the hit.
         r.of_add_hit(HIT_COLOR);
     },
     {},
     {},
     1},
    {"ColorBombWiped",
     [](auto& b, auto& a, auto& r) {
         b = piece(8, 5), a = gone();
         // A wiped colour bomb goes without its trigger, so no skeleton may appear.
         r.of_add_hit(HIT_WIPE);
     },
     {},
     {}},
    {"ColorBombInAStoneGroup",
     [](auto& b, auto& a, auto& r) {
         b = piece(8, 5), a = gone();
         // The same holds when the bomb is removed as part of a stone group.
         r.of_add_hit(HIT_STONE_GROUP);
     },
     {},
     {}},
    {"Goods",
     [](auto& b, auto& a, auto&) { b.kind = BoardCell::KIND_GOODS_12, a = gone(); },
     {},
     {"qvk_sound/sound_clear_fruit.mp3"}},
};

INSTANTIATE_TEST_SUITE_P(Squares, BoardEffectsClearTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             // The name becomes the suffix of the test's name, so googletest needs
                             // it to be unique, not empty and made of letters and digits only.
                             return info.param.name;
                         });

// A delay below 0.0001 seconds counts as none and plays inside the call; from 0.0001 on the effect
// waits for a frame.
TEST_F(BoardEffectsTest, ClearEffectWaitsOnlyFromATenThousandthOfASecond) {
    BoardCell before, after;
    before.jelly = 1;
    ClearRecord record;
    // Counts over the whole log, so the second call leaves the total at 1 until the step brings it
    // to 2.
    auto particles = [this] { return effects().calls.calls_of("of_play_particle_other").size(); };
    record.delay = 0.00005f;
    effects().of_play_effect_clearing(GridPos(1, 1), before, after, record);
    EXPECT_EQ(particles(), 1u);
    record.delay = 0.0001f;
    effects().of_play_effect_clearing(GridPos(1, 1), before, after, record);
    EXPECT_EQ(particles(), 1u);
    harness.step();
    EXPECT_EQ(particles(), 2u);
}

TEST_F(BoardEffectsTest, TriggerSkeletonIsNamedAfterItsSquare) {
    ClearRecord record;
    // The record holds no hit at all and the trigger still plays: it is wipe and stone group hits
    // that suppress it, not a missing colour hit.
    effects().of_play_effect_clearing(GridPos(2, 3), piece(8, 5), gone(), record);
    // Row and column form the end of the name, so (2, 3) gives _2_3 and triggers on different
    // squares can be told apart.
    plat::Node* same = board().effect_layer->child_by_name("csbnode_effect_same_exp_2_3");
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->z_order(), 99);
    // Brackets the lifetime: the node is still there at 1.95 seconds and gone at 2.05.
    harness.advance(1.95);
    EXPECT_NE(board().effect_layer->child_by_name("csbnode_effect_same_exp_2_3"), nullptr);
    harness.advance(0.1);
    EXPECT_EQ(board().effect_layer->child_by_name("csbnode_effect_same_exp_2_3"), nullptr);
}

TEST_F(BoardEffectsTest, BigStoneAnchorReplaysItsLayoutOnceUnderItsTag) {
    plat::Node* stone = plat::Node::create();
    board().stone_layer->add_child(stone);
    // The effect looks up the stone's node by its anchor square, so the node must be entered under
    // the same row and column as the clear below.
    board().bigstone_nodes[2][3] = stone;
    BoardCell before = blocker(BoardCell::BLOCKER_BIGSTONE, 1);
    before.bigstone_anchor = 1;
    before.bigstone_type = 4;
    before.bigstone_hp = 3;
    // Copying first leaves bigstone_hp, 3 to 2, as the only difference; the blocker's own hp stays
    // at 1.
    BoardCell after = before;
    after.bigstone_hp = 2;
    effects().of_play_effect_clearing(GridPos(2, 3), before, after, ClearRecord());
    // The node starts without a position, so x 300 and y 200 come from the clear itself, for row 2
    // and column 3.
    EXPECT_FLOAT_EQ(stone->position().x, 300);
    EXPECT_FLOAT_EQ(stone->position().y, 200);
    // The tag is how a later clear can find the running replay; without it two quick hits would
    // leave two replays moving the same node.
    EXPECT_NE(stone->action_by_tag(10000), nullptr);
    EXPECT_EQ(stone->running_action_count(), 1u);
    effects().of_play_effect_clearing(GridPos(2, 3), before, after, ClearRecord());
    EXPECT_EQ(stone->running_action_count(), 1u) << "the earlier replay is stopped";
    EXPECT_THAT(sounds(), ElementsAreArray({kStone})); // the second within the sound's gap
}

} // namespace
