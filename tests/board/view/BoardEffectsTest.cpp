/*
 * Calls the board's effects one at a time, moves time on by frames or seconds, and compares the
 * nodes, sounds, running actions and counters found then with expected values. Time stands still
 * unless a test moves the harness, so a check made right after a call sees what that call did at
 * once. Random sizes and turns come from the effects stream, which tests script or seed before the
 * effect that draws from it. Sounds gather in one list through a test, so later expectations
 * repeat the earlier entries. Arrows and coins are also followed through the board's counters,
 * arrows_in_flight and coin_flights.
 */
#include "support/BoardEffectsTest.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardArrow.h"
#include "board/view/PieceSprite.h"
#include "core/RandomSource.h"
#include "platform/content/ParticleBatch.h"
#include "platform/content/ParticleSystem.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteFrameCache.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::Vec2;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testsupport::BoardEffectsTest;

constexpr const char* kLine = "qvk_sound/sound_tool_line.mp3";
constexpr const char* kBomb = "qvk_sound/sound_tool_bomb.mp3";
constexpr const char* kFish = "qvk_sound/sound_tool_fish.mp3";
constexpr const char* kSame = "qvk_sound/sound_tool_same.mp3";

// Puts both ends of the tool on one square. A colour tool built this way sends arrows to its
// targets alone; a test that wants the extra arrow for the second end moves pos2 itself.
ToolAction tool_at(ToolKind kind, int row, int col) {
    ToolAction tool(kind);
    tool.pos1 = tool.pos2 = GridPos(row, col);
    tool.color = 1;
    return tool;
}

// ----- The shake

struct ShakeCase {
    // The count asked for, the length of the whole shake and the cycles expected. A cycle is four
    // moves, so the length of a move is duration / (4 x cycles): 0.8 / 8 = 0.1 s for count 2.
    // Count 0 must still give one cycle.
    int count;
    float duration;
    int cycles;
};

class BoardEffectsShakeTest : public BoardEffectsTest,
                              public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(BoardEffectsShakeTest, MakesAtLeastOneCycleOfFourEqualMovesSizedByTheEffectsStream) {
    const ShakeCase c = GetParam();
    // Draws 5000 and 0: sizes (0.5 + 0.5) x 8 and (0 + 0.5) x 8.
    std::vector<int> draws{5000, 0};
    // One draw sizes a whole cycle, so the script is cut to as many draws as there are cycles: a
    // one-cycle case keeps 5000 and drops 0.
    draws.resize(static_cast<std::size_t>(c.cycles));
    RandomSource::script_effects(draws);
    plat::Node* node = plat::Node::create();
    harness.scene()->add_child(node);
    node->run_action(BoardEffects::create_shake(c.duration, 8, c.count));
    // Each move lasts 0.1 s: 6 frames.
    const std::vector<Vec2> ends{{8, -8}, {0, 0}, {-8, -8}, {0, 0},
                                 {4, -4}, {0, 0}, {-4, -4}, {0, 0}};
    // Samples the node at the end of each move, where it must stand exactly on a corner of the
    // path or back at its start. With two cycles the second four ends are half the size of the
    // first four, which shows that the size is drawn anew per cycle.
    for (int move = 0; move < 4 * c.cycles; ++move) {
        harness.step(6);
        EXPECT_NEAR(node->position().x, ends[move].x, 1e-3) << "move " << move;
        EXPECT_NEAR(node->position().y, ends[move].y, 1e-3) << "move " << move;
    }
    // The action must have ended with its last move; an action left running would mean a longer
    // shake than the duration asked for.
    EXPECT_EQ(node->running_action_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, BoardEffectsShakeTest,
                         ::testing::Values(ShakeCase{0, 0.4f, 1}, ShakeCase{1, 0.4f, 1},
                                           ShakeCase{2, 0.8f, 2}),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) {
                             return "count" + std::to_string(info.param.count);
                         });

// Checks the separation both ways: changing the rules' seed must not change a shake, and shakes
// must not use up draws of the rules. If they shared a stream, showing an effect would change how
// the game plays on.
TEST_F(BoardEffectsTest, ShakeSizesAndRuleDrawsNeverShareAStream) {
    // Measures a shake by its first move: after 6 frames, 0.1 s, the node's x equals the size
    // drawn. A new node per call keeps one shake's offset out of the next measurement.
    auto shake_size = [this] {
        plat::Node* node = plat::Node::create();
        harness.scene()->add_child(node);
        node->run_action(BoardEffects::create_shake(0.4f, 8, 1));
        harness.step(6);
        const float x = node->position().x;
        node->remove_from_parent();
        return x;
    };
    // The effects seed is 3 in both rounds while the rules' seed goes from 1 to 2, so a different
    // size could come only from the rules' stream.
    RandomSource::seed(1);
    RandomSource::seed_effects(3);
    const float first = shake_size();
    RandomSource::seed(2);
    RandomSource::seed_effects(3);
    EXPECT_FLOAT_EQ(shake_size(), first) << "the rules' seed moved a shake";

    // Notes the first rule draw after seed 7, seeds again with 7, and lets five shakes run before
    // drawing. The draw must be the same as without the shakes.
    RandomSource::seed(7);
    const int rule_draw = RandomSource::next();
    RandomSource::seed(7);
    for (int i = 0; i < 5; ++i)
        shake_size();
    EXPECT_EQ(RandomSource::next(), rule_draw) << "a shake took a draw from the rules";
}

// ----- The dispatcher

struct DispatchCase {
    // One kind of tool in one phase, with what must be on show at three moments: at once, after
    // half a second and a little later. The node lists hold one entry per node, so a name standing
    // twice means two movies.
    ToolKind kind;
    int phase;
    std::vector<std::string> nodes; // names of the nodes shown at once, with their count
    std::vector<std::string> sounds;
    std::vector<std::string> later; // nodes shown 0.6 s later
};

class BoardEffectsDispatchTest : public BoardEffectsTest,
                                 public ::testing::WithParamInterface<DispatchCase> {
protected:
    // Every movie root that the dispatcher can show, with how many stand below the board.
    std::vector<std::string> shown_movies() const {
        // The list is built in a fixed order: lines, small bomb, fish bomb, big bomb, then arrows.
        // The expected lists are compared element by element, so they must be written in this same
        // order, whatever order the nodes were added in.
        std::vector<std::string> out;
        for (const char* name :
             {"node_eff_line_0", "node_eff_bomb0", "node_eff_fish_bomb", "node_eff_bomb_big"})
            for (std::size_t i = 0; i < named(name).size(); ++i)
                out.push_back(name);
        // Arrows are counted by node type and entered as plain "arrow", since they are not looked
        // up by name as the movies are.
        for (std::size_t i = 0; i < nodes_of_type(board().effect_layer, "BoardArrow").size(); ++i)
            out.push_back("arrow");
        return out;
    }
};

// Every case gets both two targets and one fish aim, so the arrow count also tells which list a
// kind reads: two arrows for the colour tools, one for the fish. Kinds that use neither must show
// no arrow in spite of the filled lists.
TEST_P(BoardEffectsDispatchTest, ShowsTheKindsMoviesAndSoundsThenClearsThem) {
    const DispatchCase c = GetParam();
    ToolAction tool = tool_at(c.kind, 4, 4);
    tool.phase = c.phase;
    tool.targets = {GridPos(0, 0), GridPos(8, 8)};
    tool.fish_aims = {GridPos(1, 1)};
    effects().of_play_tool_needing(tool);
    EXPECT_THAT(shown_movies(), ElementsAreArray(c.nodes)) << harness.dump(board().board_node);
    EXPECT_THAT(sounds(), ElementsAreArray(c.sounds));
    // Line movies must be gone by now. For phase 2 of the bomb lines this moment also shows the
    // wait: their line movies are still to come at 0.5 s.
    harness.advance(0.5);
    EXPECT_THAT(named("node_eff_line_0"), IsEmpty()) << "a line movie outlived half a second";
    // Brings the time to 0.5 + 0.15 = 0.65 s. By then the phase 2 movies have started, while those
    // of phase 1 have already left.
    harness.advance(0.15);
    EXPECT_THAT(shown_movies(), ElementsAreArray(c.later));
    // At 2.65 s in total, even the movies that started late and the arrows have removed
    // themselves.
    harness.advance(2);
    EXPECT_THAT(shown_movies(), IsEmpty());
}

// Three lines and one bomb, in the order in which shown_movies lists them. Phase 1 expects this
// set at once and phase 2 expects the same set later.
const std::vector<std::string> kBombLine{"node_eff_line_0", "node_eff_line_0", "node_eff_line_0",
                                         "node_eff_bomb0"};
const std::vector<std::string> kNone;

// A cross shows two line movies but plays the line sound once. The fish kinds launch without a
// sound, the bomb lines are silent at the moment of the call in both phases, and the wipe shows
// none of the movies looked for here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BoardEffectsDispatchTest,
    ::testing::Values(
        DispatchCase{TOOL_ROW_LINE, 0, {"node_eff_line_0"}, {kLine}, kNone},
        DispatchCase{TOOL_COL_LINE, 0, {"node_eff_line_0"}, {kLine}, kNone},
        DispatchCase{TOOL_CROSS, 0, {"node_eff_line_0", "node_eff_line_0"}, {kLine}, kNone},
        DispatchCase{TOOL_BOMB, 0, {"node_eff_bomb0"}, {kBomb}, kNone},
        DispatchCase{TOOL_BOMB_LITTLE, 0, {"node_eff_fish_bomb"}, {kFish}, kNone},
        DispatchCase{TOOL_BOMB_BIG, 0, {"node_eff_bomb_big"}, {kBomb}, {"node_eff_bomb_big"}},
        DispatchCase{TOOL_BOMB_LINE_ROWS, 1, kBombLine, {}, kNone},
        DispatchCase{TOOL_BOMB_LINE_COLS, 1, kBombLine, {}, kNone},
        DispatchCase{TOOL_BOMB_LINE_ROWS, 2, {}, {}, kBombLine},
        DispatchCase{TOOL_BOMB_LINE_COLS, 2, {}, {}, kBombLine},
        DispatchCase{TOOL_SAME, 0, {"arrow", "arrow"}, {kSame}, {"arrow", "arrow"}},
        DispatchCase{TOOL_SAME_LINE, 0, {"arrow", "arrow"}, {kSame}, {"arrow", "arrow"}},
        DispatchCase{TOOL_SAME_BOMB, 0, {"arrow", "arrow"}, {kSame}, {"arrow", "arrow"}},
        DispatchCase{TOOL_SAME_FISH, 0, {"arrow", "arrow"}, {kSame}, {"arrow", "arrow"}},
        DispatchCase{TOOL_WIPE, 0, {}, {}, kNone},
        DispatchCase{TOOL_FISH, 0, {"arrow"}, {}, {"arrow"}},
        DispatchCase{TOOL_FISH_BOMB, 0, {"arrow"}, {}, {"arrow"}},
        DispatchCase{TOOL_FISH_LINE, 0, {"arrow"}, {}, {"arrow"}},
        DispatchCase{TOOL_FISH_FREE, 0, {"arrow"}, {}, {"arrow"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) {
        // The phase is part of the name because the bomb line kinds appear twice, once per phase,
        // and the test library requires different names within a suite.
        return "kind" + std::to_string(info.param.kind) + "_phase" +
               std::to_string(info.param.phase);
    });

// Row and column lines use the same movie, so the 90 degree turn is what tells a column apart. The
// second half times the spoken word: silent for 5 frames after the big bomb and heard on the 6th,
// which is 0.1 s.
TEST_F(BoardEffectsTest, ColumnLineIsTurnedAndTheBigBombSaysCoolLater) {
    ToolAction col = tool_at(TOOL_COL_LINE, 4, 4);
    effects().of_play_tool_needing(col);
    ASSERT_EQ(named("node_eff_line_0").size(), 1u);
    EXPECT_FLOAT_EQ(named("node_eff_line_0")[0]->rotation(), 90);
    ToolAction big = tool_at(TOOL_BOMB_BIG, 2, 2);
    effects().of_play_tool_needing(big);
    harness.step(5);
    EXPECT_THAT(sounds(), ElementsAreArray({kLine, kBomb}));
    harness.step();
    EXPECT_THAT(sounds(), ElementsAreArray({kLine, kBomb, "qvk_sound/word/word_cool.mp3"}));
}

// The picture is found by a name that ends in the square of the tool, 4_4 here. It is put there by
// hand, with an endless rotation, so it cannot end by itself: if it goes, the colour tool removed
// it.
TEST_F(BoardEffectsTest, ColorToolRetiresTheBombsTriggerPicture) {
    plat::Node* trigger = plat::Node::create();
    board().effect_layer->add_child(trigger, 99, "csbnode_effect_same_exp_4_4");
    trigger->run_action(plat::act::repeat_forever(plat::act::rotate_by(1, 360)));
    ToolAction same = tool_at(TOOL_SAME, 4, 4);
    effects().of_play_tool_needing(same);
    // Brackets the moment of removal between 1.75 s and 1.85 s after the tool is played. An
    // earlier removal fails the first check, a later one the second.
    harness.advance(1.75);
    EXPECT_EQ(board().effect_layer->child_by_name("csbnode_effect_same_exp_4_4"), trigger);
    harness.advance(0.1);
    EXPECT_EQ(board().effect_layer->child_by_name("csbnode_effect_same_exp_4_4"), nullptr);
}

// ----- Push-away

struct PushCase {
    // The push kind and how many squares it reaches from the centre in both directions. From (4,
    // 4) on a 9 x 9 board the farthest square is 4 away, so radius 5 or 9 covers the whole board
    // and has no corner to leave out.
    int kind;
    int radius; // 0: nothing moves
};

class BoardEffectsPushTest : public BoardEffectsTest,
                             public ::testing::WithParamInterface<PushCase> {};

TEST_P(BoardEffectsPushTest, BouncesTheSquareAboutTheCentreLessItsCornersOnce) {
    const PushCase c = GetParam();
    harness.advance(2.1); // outside the board's shake gap
    // Taken after the wait, so that what the board node already runs is not mistaken for a shake.
    const std::size_t runner_actions = board().board_node->running_action_count();
    // The same push twice with no time between: a piece that is already bouncing must not get a
    // second action, which the count of 1 below checks.
    effects().of_play_phisical_effect(4, 4, c.kind);
    effects().of_play_phisical_effect(4, 4, c.kind);
    const int r = c.radius;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            PieceSprite* piece = piece_at(row, col);
            // Distance is counted per axis, which makes the pushed area a square. The centre
            // itself does not move, nor do the four corners: radius 1 leaves 9 - 4 - 1 = 4 pieces,
            // radius 2 leaves 25 - 4 - 1 = 20.
            const int dr = std::abs(row - 4), dc = std::abs(col - 4);
            const bool corner = dr == r && dc == r;
            const bool moves = r > 0 && dr <= r && dc <= r && !corner && (dr || dc);
            EXPECT_EQ(piece->bouncing, moves) << row << "," << col;
            EXPECT_EQ(piece->running_action_count(), moves ? 1u : 0u) << row << "," << col;
        }
    // Kinds 12 and 24 also shake the board node. Two calls add a single shake, as the second falls
    // within the gap that the first one opened.
    const bool shakes = c.kind == 12 || c.kind == 24;
    EXPECT_EQ(board().board_node->running_action_count(), runner_actions + (shakes ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoardEffectsPushTest,
                         ::testing::Values(PushCase{0, 1}, PushCase{1, 2}, PushCase{2, 2},
                                           PushCase{3, 2}, PushCase{4, 4}, PushCase{5, 2},
                                           PushCase{6, 5}, PushCase{7, 3}, PushCase{8, 3},
                                           PushCase{12, 9}, PushCase{24, 9}, PushCase{25, 2},
                                           PushCase{26, 3}, PushCase{9, 0}, PushCase{13, 0},
                                           PushCase{17, 0}),
                         [](const ::testing::TestParamInfo<PushCase>& info) {
                             return "kind" + std::to_string(info.param.kind);
                         });

// Building the board starts the gap too, so a push right after it gives no shake. Once 2.1 s have
// passed, kind 24 shakes the panel and kind 12 straight after it does not: both kinds share one
// gap.
TEST_F(BoardEffectsTest, WipePushShakesThePanelOnlyOutsideTheTwoSecondGap) {
    const std::size_t before = board().board_node->running_action_count();
    effects().of_play_phisical_effect(4, 4, 12); // the board was built just now
    EXPECT_EQ(board().board_node->running_action_count(), before);
    harness.advance(2.1);
    effects().of_play_phisical_effect(4, 4, 24);
    effects().of_play_phisical_effect(4, 4, 12);
    EXPECT_EQ(board().board_node->running_action_count(), before + 1);
}

// ----- Refused swaps and new specials

TEST_F(BoardEffectsTest, RefusedSwapMovesBothPiecesUnlessOneIsMoving) {
    // Marks each of the two squares as moving in turn, so a check that looked at one side alone
    // would fail in one of the rounds. The other piece must stay still as well: half a swap must
    // not be played.
    for (int moving_side = 0; moving_side < 2; ++moving_side) {
        PieceSprite* busy = piece_at(0, moving_side);
        busy->moving = true;
        effects().of_play_exchange_without_do(GridPos(0, 0), GridPos(0, 1));
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(piece_at(0, 1 - moving_side)->running_action_count(), 0u);
        // Cleared again so that the next round, and the accepted call at the end, are not held
        // back by this piece.
        busy->moving = false;
    }
    // Column 9 lies just past the last column. The call must end quietly, without a sound and
    // without reading a square that does not exist.
    effects().of_play_exchange_without_do(GridPos(0, 0), GridPos(0, 8 + 1));
    EXPECT_THAT(sounds(), IsEmpty());
    // With both pieces free, the same call plays its sound once. The earlier checks for no sound
    // make sure this one entry belongs to this call.
    effects().of_play_exchange_without_do(GridPos(0, 0), GridPos(0, 1));
    EXPECT_THAT(sounds(), ElementsAreArray({"qvk_sound/sound_no_swap.mp3"}));
    // Both pieces are flagged as moving from the start, so a second refused swap on them would
    // meet the case tested above.
    EXPECT_TRUE(piece_at(0, 0)->moving && piece_at(0, 1)->moving);
}

TEST_F(BoardEffectsTest, ToolCreateShowsNothingOffTheBoardOrWithoutAPiece) {
    // The node and its entry in the grid go together: clearing the entry keeps later lookups from
    // reaching a sprite that has left the board.
    piece_at(3, 3)->remove_from_parent();
    board().piece_sprites[3][3] = nullptr;
    // The empty square, then one position just past each edge: above, left, below and right.
    for (GridPos p : {GridPos(3, 3), GridPos(-1, 2), GridPos(2, -1), GridPos(9, 0), GridPos(0, 9)})
        effects().of_play_movie_tool_create(p.row, p.col);
    EXPECT_THAT(named("node_eff_hecheng"), IsEmpty());
    effects().of_play_movie_tool_create(2, 2);
    EXPECT_EQ(named("node_eff_hecheng").size(), 1u);
    // The piece itself reacts too, with a wobble that can be found by its tag.
    EXPECT_NE(piece_at(2, 2)->action_by_tag(PieceSprite::kTagWobble), nullptr);
}

// ----- Coins and particles

TEST_F(BoardEffectsTest, GeneratedCoinsStartByTheBoardsOwnCounterAndCallBackOnceEach) {
    EXPECT_EQ(board().coin_flights, 0);
    std::vector<int> arrived(3, 0);
    // Each callback raises its own slot, so the list tells which coin arrived and how often, where
    // a single sum would hide one coin calling twice.
    for (int i = 0; i < 3; ++i)
        effects().of_play_coin_generate_one(
            board().effect_layer, {0, 0}, {0, 480}, [&arrived, i] { ++arrived[i]; }, true,
            board().coin_particles);
    EXPECT_EQ(board().coin_flights, 3);
    // Flight 480 / 480 x 0.4 + 0.6 = 1 s after 0.15, 0.2 and 0.25 s: frames 69, 72 and 75.
    harness.step(68);
    EXPECT_THAT(arrived, ElementsAreArray({0, 0, 0}));
    harness.step();
    EXPECT_THAT(arrived, ElementsAreArray({1, 0, 0}));
    harness.step(3);
    EXPECT_THAT(arrived, ElementsAreArray({1, 1, 0}));
    harness.step(3);
    EXPECT_THAT(arrived, ElementsAreArray({1, 1, 1}));
    // A further second gives a second callback time to show itself, and the trails and particles
    // time to fade and remove themselves from both layers.
    harness.advance(1);
    EXPECT_THAT(arrived, ElementsAreArray({1, 1, 1}));
    EXPECT_THAT(nodes_of_type(board().effect_layer, "MotionStreak"), IsEmpty());
    EXPECT_THAT(nodes_of_type(board().coin_particles, "ParticleSystem"), IsEmpty());
    EXPECT_EQ(board().effect_layer->children().size(), 0u);
}

// The way here is 960, twice that of the generated coins, yet the coin arrives on frame 30, which
// is 0.5 s: without the flag the time does not depend on the way, and there is no wait before it.
// No particle parent is passed.
TEST_F(BoardEffectsTest, CoinWithoutFlightFlagTakesHalfASecondAtOnce) {
    int arrived = 0;
    effects().of_play_coin_add_one(
        board().effect_layer, {0, 0}, {0, 960}, [&arrived] { ++arrived; }, false, nullptr);
    harness.step(29);
    EXPECT_EQ(arrived, 0);
    harness.step();
    EXPECT_EQ(arrived, 1);
}

// The count steps down each time the wave passes another 9 squares, the number of rows: 9 still
// gives the full 20, 10 gives 16, and 18 is the last to do so. The cases sit on both sides of
// every step.
TEST_F(BoardEffectsTest, ObstacleParticlesThinOutWithTheClearWave) {
    // The definition holds 20 particles; the board has 9 rows.
    const std::vector<std::pair<int, int>> cases{{9, 20},  {10, 16}, {18, 16}, {19, 13},
                                                 {27, 13}, {28, 10}, {36, 10}, {37, 9}};
    for (const auto& [wave, total] : cases) {
        board().wave_size = wave;
        effects().of_play_particle_other(1, 1, "particle_lock1.png", 1);
        // No time passes between the rounds, so bursts of earlier waves may still be there; the
        // last one in the list is the one just made.
        auto bursts = nodes_of_type(board().coin_particles, "ParticleSystem");
        ASSERT_FALSE(bursts.empty());
        auto* burst = static_cast<plat::ParticleSystem*>(bursts.back());
        EXPECT_EQ(burst->total_particles(), total) << "wave " << wave;
        EXPECT_NE(burst->texture_frame(), nullptr);
    }
}

// ----- Arrows

TEST_F(BoardEffectsTest, SameColorArrowsLandTogetherAndShakeTheirTargets) {
    ToolAction same = tool_at(TOOL_SAME, 4, 4);
    same.targets = {GridPos(0, 0), GridPos(8, 8), GridPos(2, 3)};
    same.pos2 = GridPos(4, 5);
    // Scripts unequal draws, so that landing together cannot be put down to the arrows having
    // drawn equal values.
    RandomSource::script_effects({0, 2000, 1000, 500});
    effects().of_play_tool_needing(same);
    EXPECT_EQ(board().arrows_in_flight, 4);
    // One frame before the landing the count is still full and no target shakes, so neither may
    // happen early.
    harness.step(71);
    EXPECT_EQ(board().arrows_in_flight, 4);
    EXPECT_EQ(piece_at(0, 0)->action_by_tag(PieceSprite::kTagShake), nullptr);
    harness.step();
    EXPECT_EQ(board().arrows_in_flight, 0);
    for (GridPos p : {GridPos(0, 0), GridPos(8, 8), GridPos(2, 3), GridPos(4, 5)})
        EXPECT_NE(piece_at(p.row, p.col)->action_by_tag(PieceSprite::kTagShake), nullptr);
    // Allows one more frame for the arrow nodes to leave: the count falls on landing, and the
    // nodes must be gone by the next frame.
    harness.step();
    EXPECT_THAT(nodes_of_type(board().effect_layer, "BoardArrow"), IsEmpty());
}

// Markers are made first and wait on the effect layer without counting as arrows in flight.
// Playing the tool sends off those same nodes and empties the tool's list, so the tool keeps no
// pointer to a node that removes itself on landing.
TEST_F(BoardEffectsTest, FishMarkersBecomeTheArrowsAndLeaveTheirTool) {
    ToolAction fish = tool_at(TOOL_FISH, 4, 4);
    fish.fish_aims = {GridPos(0, 0), GridPos(8, 2)};
    effects().of_create_fish_active(fish);
    ASSERT_EQ(fish.markers.size(), 2u);
    effects().of_create_fish_active(fish); // markers are made anew, never twice
    // Two nodes after two calls: the second call replaced the markers of the first instead of
    // adding to them.
    EXPECT_EQ(nodes_of_type(board().effect_layer, "BoardArrow").size(), 2u);
    EXPECT_EQ(board().arrows_in_flight, 0);
    effects().of_play_tool_needing(fish);
    EXPECT_THAT(fish.markers, IsEmpty());
    EXPECT_EQ(board().arrows_in_flight, 2);
    harness.step(48); // 0.8 s
    EXPECT_EQ(board().arrows_in_flight, 0);
    EXPECT_THAT(nodes_of_type(board().effect_layer, "BoardArrow"), IsEmpty());
}

// Arrows can be cut off in flight by the board node leaving the scene. They must then take
// themselves off the count, or anything waiting for it to reach 0 would wait for ever.
TEST_F(BoardEffectsTest, ArrowsInFlightAreUncountedWhenTheBoardNodeGoes) {
    ToolAction same = tool_at(TOOL_SAME, 4, 4);
    same.targets = {GridPos(0, 0), GridPos(8, 8)};
    ToolAction fish = tool_at(TOOL_FISH, 4, 4);
    fish.fish_aims = {GridPos(1, 1)};
    effects().of_create_fish_active(fish);
    effects().of_play_tool_needing(same);
    effects().of_play_tool_needing(fish);
    EXPECT_EQ(board().arrows_in_flight, 3);
    // Stops at 10 frames, well before the landings at 48 frames for fish and 72 for colour arrows,
    // so all three arrows are still on their way.
    harness.step(10);
    board().board_node->remove_from_parent(true);
    // Both owners of the pointer let go of it, since the node has been taken out and cleaned up.
    board().board_node = effects().board_node = nullptr;
    EXPECT_EQ(board().arrows_in_flight, 0);
    EXPECT_THAT(effects().arrows, IsEmpty());
    // Runs 2 s, past both landing times. A landing that still fired would take the count below 0.
    harness.step(120);
    EXPECT_EQ(board().arrows_in_flight, 0);
}

} // namespace

namespace {

// ----- Pictures that remove themselves

TEST_F(BoardEffectsTest, EveryShownPictureRemovesItselfWhenDone) {
    // The pictures go to different parents, so the children of four nodes are added up. Piece (3,
    // 3) is among them because one of the calls below is aimed at that square.
    auto count = [this] {
        return board().effect_layer->children().size() + board().stone_layer->children().size() +
               board().coin_particles->children().size() + piece_at(3, 3)->children().size();
    };
    const std::size_t before = count();
    effects().of_play_power_collect(1, 1);
    effects().of_play_bigstone_disappear(2, 2, 3);
    effects().of_play_movie_bomb_full_screen({300, 300});
    effects().of_play_movie_juneng_create(3, 3);
    effects().of_play_movie_bomb_timer_exp(4, 4);
    effects().of_play_throw("target_move_static_stone.png", 5, 5);
    effects().of_play_movie_box_exp(6, 6, 2);
    effects().of_play_stone_clear_spine(7, 7);
    effects().of_play_move_stone_clear_spine(8, 8);
    effects().of_play_particle_other(1, 2, "particle_stone1.png", 2);
    effects().of_play_add_coin(1, 2, 3, 5);
    effects().of_play_tool_area_light(3, 4);
    effects().of_play_movie_line(4, 5, 2, 3);
    // Thirteen calls must have added at least 14 children after two frames, so this check fails if
    // several of them show nothing. Without it, effects that did nothing would pass the final
    // comparison.
    harness.step(2);
    EXPECT_GE(count(), before + 14) << harness.dump(board().board_node);
    // The sum must fall back to exactly the starting figure; one picture left behind by any of the
    // calls makes it higher.
    harness.advance(3.1);
    EXPECT_EQ(count(), before) << harness.dump(board().board_node);
}

// A leaving stone is shown by a new node on the stone layer that lives for about a second. Its
// layout holds 16 collect pictures, which must be hidden here, as they would otherwise be seen on
// a stone that is going away.
TEST_F(BoardEffectsTest, BigStoneLeavesWithItsCollectPicturesHidden) {
    const std::size_t stones = board().stone_layer->children().size();
    effects().of_play_bigstone_disappear(2, 2, 5);
    EXPECT_EQ(board().stone_layer->children().size(), stones + 1);
    for (int i = 0; i < 16; ++i) {
        const auto pictures = named("sp_collect" + std::to_string(i));
        // Asserted before the index below, because a missing picture would leave the list empty.
        ASSERT_EQ(pictures.size(), 1u) << i;
        EXPECT_FALSE(pictures[0]->is_visible()) << i;
    }
    effects().of_play_bigstone_disappear(2, 2, 9); // no such type
    EXPECT_EQ(board().stone_layer->children().size(), stones + 1);
    harness.advance(1.05);
    EXPECT_EQ(board().stone_layer->children().size(), stones);
}

// The bomb is played first and takes the first draw, the box the second, so the order of the two
// calls matters. The smoke uses its draw as degrees, 123; the box uses tenths of a degree, 400 /
// 10 = 40.
TEST_F(BoardEffectsTest, BombSmokeAndBoxTurnByTheEffectsStream) {
    RandomSource::script_effects({123, 400});
    effects().of_play_movie_bomb(4, 4, 2);
    effects().of_play_movie_box_exp(2, 2, 1);
    const auto smoke = named("node_effect_smoke_light");
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_FLOAT_EQ(smoke[0]->rotation(), 123);
    ASSERT_EQ(named("node_eff_bomb2").size(), 1u);
    auto boxes = nodes_of_type(board().stone_layer, "Sprite");
    ASSERT_FALSE(boxes.empty());
    EXPECT_FLOAT_EQ(boxes.back()->rotation(), 40);
    // The newest sprite on the stone layer is the box burst, already turned but still hidden at
    // the moment of the call.
    EXPECT_FALSE(boxes.back()->is_visible());
}

// A box burst's frames are kept once all of them are found; a missing one is still noted at
// every burst.
TEST_F(BoardEffectsTest, ABoxBurstMissingAFrameNotesItAtEveryBurst) {
    plat::SpriteFrameCache::get().remove("movie_f2_00003.png");
    // Empties the record first, so that misses noted while the board was being built do not enter
    // the counts.
    plat::MissRecord::get().clear();
    for (int i = 0; i < 3; ++i)
        effects().of_play_movie_box_exp(6, 6, 2);
    const std::vector<plat::MissRecord::Miss>& misses = plat::MissRecord::get().misses();
    // Misses of one name share one entry with a count: three bursts give one entry counted 3, not
    // three entries.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0].name, "movie_f2_00003.png");
    EXPECT_EQ(misses[0].count, 3);
    plat::MissRecord::get().clear();
}

// Takes colours from both ends of the table and beyond the six named ones: 5 is orange, while 7
// has no skin of its own and must fall back to blue.
TEST_F(BoardEffectsTest, FishMarkersWearTheToolsColorSkin) {
    for (int color : {0, 3, 5, 7}) {
        ToolAction fish = tool_at(TOOL_FISH, 4, 4);
        fish.color = color;
        fish.fish_aims = {GridPos(0, 0)};
        effects().of_create_fish_active(fish);
        ASSERT_EQ(fish.markers.size(), 1u);
        EXPECT_EQ(fish.markers[0]->z_order(), 999);
        // Searched below the marker and not in the whole layer, so markers of earlier rounds,
        // which no frame has passed for, cannot be picked up.
        auto fishes = nodes_of_type(fish.markers[0], "SkeletonNode");
        ASSERT_EQ(fishes.size(), 1u);
        const char* skins[] = {"blue",   "red",    "yellow", "green",
                               "purple", "orange", "blue",   "blue"};
        EXPECT_EQ(static_cast<plat::SkeletonNode*>(fishes[0])->skin(), skins[color]);
        EXPECT_EQ(static_cast<plat::SkeletonNode*>(fishes[0])->current_animation(), "act_idle");
        effects().of_create_fish_active(fish);
        // Making markers for a tool without aims must drop the ones it had, so the list ends empty
        // and not merely unchanged.
        fish.fish_aims.clear();
        effects().of_create_fish_active(fish);
        EXPECT_TRUE(fish.markers.empty());
    }
    // After one frame, no marker from any of the four rounds may be left on the layer.
    harness.step();
    EXPECT_TRUE(nodes_of_type(board().effect_layer, "BoardArrow").empty());
}

} // namespace
