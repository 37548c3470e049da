/*
 * Tests one piece on a built board: its frame-driven fall, the landing squash, swaps, shakes,
 * jumps, path falls and the push away from a blast. The fixture creates the piece and adds it to
 * the piece layer, then tests either call the fall update directly with a dt or let the harness
 * run the piece's actions. Running actions are found by tag, while action_tags is a separate list
 * that still holds its entries after the actions end. Landing and push tests also check that a
 * reused action moves exactly as a new one.
 */
#include "board/view/PieceSprite.h"
#include "platform/runtime/Action.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/ReleasePool.h"
#include "platform/runtime/Stage.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using plat::Vec2;
using testsupport::BoardViewTest;

// A piece on a 9 x 7 board in a 900 panel: cell 100, piece scale 100 / 128.
class PieceSpriteTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        use_panel(900, 900);
        ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "1111111"), 7)));
        open_layer();
        piece = PieceSprite::createWithSpriteFrameName("f0.png", &board());
        ASSERT_NE(piece, nullptr);
        // The piece is given the board's scale by hand, because the tests expect scales as
        // multiples of s.
        piece->set_scale(s);
        // A newly created piece is held only by the release pool; as a child of the layer it stays
        // alive for the test.
        board().piece_layer->add_child(piece, 1);
    }
    // Updates the fall in steps of dt until it arrives; the fall time.
    double fall_time(double dt) const {
        // The result is the end of the step in which the piece arrived, so it can be late by up to
        // one dt. The bound keeps a fall that never arrives from hanging the test and gives -1.
        for (int n = 1; n < 100000; ++n)
            if (piece->dd_update_downing_pos(dt)) return n * dt;
        return -1;
    }
    // -1 means that no action with this tag is on the piece, which no expected duration can match.
    double duration_of(int tag) const {
        const plat::Action* action = piece->action_by_tag(tag);
        return action ? action->duration() : -1;
    }
    // Looks in the piece's own list, not at running actions, so it can be true after the action
    // has finished.
    bool has_tag(int tag) const {
        return std::count(piece->action_tags.begin(), piece->action_tags.end(), tag) > 0;
    }

    const float s = 100.0f / 128;
    PieceSprite* piece = nullptr;
};

TEST_F(PieceSpriteTest, FrameDrivenFallLandsAfterItsKinematicTime) {
    struct Case {
        const char* name;
        Vec2 target;
        double dt;
        double lands;
    };
    // Straight down, 150 = 800t + 250t² gives t = 0.1776. On the diagonal the speed stays 800, so
    // 150 / 800 = 0.1875. The steps suit the 0.0005 tolerance: 1/4096 s is finer than it, and
    // 0.1875 s is exactly 192 steps of 1/1024 s.
    const Case cases[] = {
        {"straight, accelerating", {350, 250}, 1.0 / 4096, 0.1776},
        {"diagonal, constant speed", {250, 250}, 1.0 / 1024, 0.1875},
    };
    for (const Case& c : cases) {
        piece->set_position(350, 400);
        piece->dd_init_downing_state(c.target);
        EXPECT_TRUE(piece->downing) << c.name;
        // A falling piece is drawn a little narrower and taller, relative to its normal scale s.
        EXPECT_FLOAT_EQ(piece->scale_x(), 0.97f * s);
        EXPECT_FLOAT_EQ(piece->scale_y(), 1.03f * s);
        EXPECT_NEAR(fall_time(c.dt), c.lands, 0.0005) << c.name;
    }
}

TEST_F(PieceSpriteTest, HoldFreezesTheFallAndResetKeepsItsSpeed) {
    piece->set_position(350, 600);
    piece->dd_init_downing_state({350, 450});
    // After 0.1 s the piece has fallen 80 + 2.5 = 82.5 of its 150, so it is still on its way.
    EXPECT_FALSE(piece->dd_update_downing_pos(0.1));
    const Vec2 held = piece->position();
    piece->set_downing_hold(true);
    // Without the hold, the first of these updates would already land the piece, since the whole
    // fall takes 0.1776 s.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(piece->dd_update_downing_pos(0.1));
    EXPECT_EQ(piece->position(), held);
    piece->set_downing_hold(false);
    // A new target further down: measured from the fall's start, the elapsed time kept.
    piece->dd_reset_downing_to({350, 150});
    // The elapsed time is kept as a float, so the expected value takes the same rounding.
    EXPECT_DOUBLE_EQ(piece->fall_elapsed, float(0.1));
    EXPECT_EQ(piece->fall_start, Vec2(350, 600));
    EXPECT_FALSE(piece->dd_update_downing_pos(0.1));
    const float t = float(0.2);
    // With 0.2 s in total the fall is 160 + 10 = 170, so y is 430. Had the reset started the fall
    // afresh, the piece would be elsewhere.
    EXPECT_FLOAT_EQ(piece->position_y(), 600 - (800 * t + 250 * t * t));
}

// The count of held pieces lets idle frames skip their look for one: it must follow every hold,
// release and destruction, and a repeated hold counts once.
TEST_F(PieceSpriteTest, HeldCountFollowsHoldsAndDestruction) {
    // The count is shared by all pieces, so the test measures changes against its present value.
    const int before = PieceSprite::held_count();
    PieceSprite* other = PieceSprite::createWithSpriteFrameName("f0.png", &board());
    ASSERT_NE(other, nullptr); // held by the release pool only
    piece->set_downing_hold(true);
    piece->set_downing_hold(true);
    other->set_downing_hold(true);
    EXPECT_EQ(PieceSprite::held_count(), before + 2);
    piece->set_downing_hold(false);
    EXPECT_EQ(PieceSprite::held_count(), before + 1);
    plat::ReleasePool::get().drain(); // destroys the other piece while it is held
    EXPECT_EQ(PieceSprite::held_count(), before);
}

TEST_F(PieceSpriteTest, XIsClampedYOvershootsAndTheLandingSnaps) {
    piece->set_position(350, 400);
    piece->dd_init_downing_state({250, 250});
    // In 0.3 s y moves 800 * 0.3 = 240, down to 160 and past the target of 250, while x stops at
    // its target. The update only reports the arrival; dd_land puts the piece exactly on the
    // target.
    EXPECT_TRUE(piece->dd_update_downing_pos(0.3));
    EXPECT_FLOAT_EQ(piece->position_x(), 250);
    EXPECT_FLOAT_EQ(piece->position_y(), 400 - 240);
    piece->dd_land();
    EXPECT_FALSE(piece->downing);
    EXPECT_EQ(piece->position(), Vec2(250, 250));
    EXPECT_FLOAT_EQ(piece->scale_x(), 0.98f * s);
    EXPECT_FLOAT_EQ(piece->scale_y(), 1.02f * s);
    // Landing replaces the tag list, which then names the squash alone.
    EXPECT_EQ(piece->action_tags, std::vector<std::int32_t>{PieceSprite::kTagLand});
}

TEST_F(PieceSpriteTest, LandingSquashRunsItsFiveSteps) {
    // At 0.02 s a frame each squash step ends on a whole frame: 4 frames for 0.08 s and 6 for 0.12
    // s, together 28 frames or 0.56 s.
    plat::Stage::get().set_frame_interval(0.02);
    piece->set_position(350, 250);
    piece->dd_init_downing_state({350, 250});
    piece->dd_land();
    EXPECT_NEAR(duration_of(PieceSprite::kTagLand), 0.56, 1e-6);
    struct Step {
        int frames;
        float sx, sy, dy;
    };
    const Step steps[] = {{4, 1.2f, 0.8f, -12},
                          {6, 0.9f, 1.1f, 5},
                          {6, 1.06f, 0.94f, -6},
                          {6, 0.97f, 1.03f, 2},
                          {6, 1, 1, 0}};
    for (const Step& step : steps) {
        harness.step(step.frames);
        EXPECT_NEAR(piece->scale_x(), step.sx * s, 1e-4) << step.frames;
        EXPECT_NEAR(piece->scale_y(), step.sy * s, 1e-4);
        // The offset scales with the piece: in the first step -12 * 0.78125 = -9.375, so y is
        // 240.625.
        EXPECT_NEAR(piece->position_y(), 250 + step.dy * s, 1e-3);
    }
    EXPECT_FALSE(piece->is_any_action_running());
}

// A finished squash is run again by the next landing on its point and moves the piece exactly
// as the first run did; one still running, or of another point, is not taken.
TEST_F(PieceSpriteTest, LandingRunsAFinishedSquashOfThePointAgain) {
    PieceSprite* other = PieceSprite::createWithSpriteFrameName("f0.png", &board());
    ASSERT_NE(other, nullptr);
    board().piece_layer->add_child(other, 1);
    // Start and target are the same point, so the piece lands at once and the lambda can return
    // the squash it began.
    const auto land = [](PieceSprite* p, Vec2 at) {
        p->set_position(at.x, at.y);
        p->dd_init_downing_state(at);
        p->dd_land();
        return p->action_by_tag(PieceSprite::kTagLand);
    };
    const auto frames = [&](PieceSprite* p) {
        std::vector<std::array<float, 3>> seen;
        for (int i = 0; i < 40; ++i) {
            harness.step(1);
            seen.push_back({p->position_y(), p->scale_x(), p->scale_y()});
        }
        return seen;
    };
    const plat::Action* first = land(piece, {350, 250});
    ASSERT_NE(first, nullptr);
    const plat::Action* second = land(other, {350, 250}); // the first still runs: a new one
    EXPECT_NE(second, first);
    // The harness steps the whole scene, so these 40 frames also finish the squash of the other
    // piece.
    const auto fresh = frames(piece);
    EXPECT_FALSE(piece->is_any_action_running() || other->is_any_action_running());
    EXPECT_NE(land(piece, {450, 250}), second);
    // Both squashes for this point have finished, but the later one took the place of the first.
    EXPECT_EQ(land(other, {350, 250}), second); // the point keeps the latest
    // The arrays are compared exactly, so a rerun that kept anything from its earlier run would
    // show in some frame.
    EXPECT_EQ(frames(other), fresh);
}

// A kept squash serves only the point and scale it was built for: a piece of another scale on
// the square gets one of its own, and a landing off the board still squashes.
TEST_F(PieceSpriteTest, LandingKeepsNoSquashForAnotherScaleOrOffTheBoard) {
    const auto land = [this](Vec2 at) {
        piece->set_position(at.x, at.y);
        piece->dd_init_downing_state(at);
        piece->dd_land();
        // Holding a reference keeps the action alive, so a later one cannot get the same address
        // and pass for it.
        const plat::RefPtr<plat::Action> ran(piece->action_by_tag(PieceSprite::kTagLand));
        harness.step(40);
        return ran;
    };
    const auto first = land({350, 250});
    ASSERT_TRUE(first);
    EXPECT_EQ(land({350, 250}).get(), first.get());
    // Only the board's scale changes, while the point stays the same, so the kept squash no longer
    // fits.
    board().piece_scale[0] *= 1.5f;
    EXPECT_NE(land({350, 250}).get(), first.get());
    // The board is 700 wide and 900 high, so these points lie right of it, left of it and above
    // it. Only the existence of a squash is checked there.
    for (const Vec2 off : {Vec2{750, 250}, Vec2{-50, 250}, Vec2{350, 950}})
        EXPECT_TRUE(land(off));
}

TEST_F(PieceSpriteTest, SwapMoveCutsALandingAndResetsTheScale) {
    piece->set_position(350, 250);
    piece->dd_init_downing_state({350, 250});
    piece->dd_land();
    // Three frames leave the squash halfway, with the scale off its normal value, and the rotation
    // is set by hand. The move must clear all of this before it starts, or the piece would stay
    // deformed once the squash is cut.
    harness.step(3);
    piece->set_rotation(15);
    piece->do_move(&board(), 0.2f, {450, 250});
    EXPECT_EQ(piece->action_by_tag(PieceSprite::kTagLand), nullptr);
    EXPECT_FLOAT_EQ(piece->scale_x(), s);
    EXPECT_FLOAT_EQ(piece->scale_y(), s);
    EXPECT_FLOAT_EQ(piece->rotation(), 0);
    EXPECT_TRUE(piece->falling && piece->moving);
    EXPECT_EQ(piece->action_tags,
              (std::vector<std::int32_t>{PieceSprite::kTagMove, PieceSprite::kTagMovePulse}));
    harness.advance(0.5);
    EXPECT_EQ(piece->position(), Vec2(450, 250));
    EXPECT_FALSE(piece->falling || piece->moving);
    EXPECT_FALSE(piece->is_any_action_running());
    // Both tags remain listed although nothing runs any more, so the list cannot serve to tell
    // whether a piece is busy.
    EXPECT_EQ(piece->action_tags.size(), 2u);
}

TEST_F(PieceSpriteTest, ShakesLastByTheirPairsOfTurns) {
    struct Case {
        float t;
        double seconds;
    };
    // The two long shakes last 0.05 s more than asked, while 0.05 and 0 both give the shortest
    // shake of 0.15 s.
    for (const Case c : {Case{0.5f, 0.55}, Case{0.05f, 0.15}, Case{0, 0.15}, Case{1.0f, 1.05}}) {
        // Clears the shake of the previous case, so the duration read below belongs to the new
        // one.
        piece->of_stop_motions();
        piece->of_play_shake(c.t);
        EXPECT_NEAR(duration_of(PieceSprite::kTagShake), c.seconds, 1e-5) << c.t;
    }
}

TEST_F(PieceSpriteTest, WobbleAndShakesRunBesideAMove) {
    piece->do_move(&board(), 0.3f, {450, 250});
    piece->of_play_wobble();
    piece->of_play_shake(0.5f);
    piece->of_play_shake_no_swap();
    harness.step();
    // The extra motions must not replace the move or clear its flag; each has its own tag.
    EXPECT_NE(piece->action_by_tag(PieceSprite::kTagMove), nullptr);
    for (int tag : {PieceSprite::kTagWobble, PieceSprite::kTagShake, PieceSprite::kTagShakeNoSwap})
        EXPECT_TRUE(has_tag(tag)) << tag;
    EXPECT_TRUE(piece->moving);
    harness.advance(1);
    // All motions have ended by now, and the wobble and shakes must leave no rotation or scale
    // behind.
    EXPECT_EQ(piece->position(), Vec2(450, 250));
    EXPECT_FLOAT_EQ(piece->rotation(), 0);
    EXPECT_FLOAT_EQ(piece->scale_x(), s);
}

TEST_F(PieceSpriteTest, JumpAndRefusedSwapEndWithTheirFlags) {
    piece->set_position(350, 250);
    piece->do_jump({550, 250}, 9);
    EXPECT_TRUE(piece->jumping);
    EXPECT_NEAR(duration_of(PieceSprite::kTagJump), 0.5, 1e-6);
    harness.advance(0.6);
    EXPECT_FALSE(piece->jumping);
    EXPECT_FALSE(piece->is_any_action_running());
    EXPECT_FALSE(piece->action_tags.empty());

    piece->do_move_without_exchange(0.15f, {550, 250}, {650, 250});
    // The first point is the piece's own place and the second the one it only visits: it goes to x
    // 650 and is back at 550 within 0.4 s.
    EXPECT_EQ(piece->action_tags, std::vector<std::int32_t>{PieceSprite::kTagMoveBack});
    harness.advance(0.4);
    EXPECT_EQ(piece->position(), Vec2(550, 250));
    EXPECT_FALSE(piece->falling || piece->moving);
}

TEST_F(PieceSpriteTest, PathFallStepsTakeTheirTimes) {
    // Equals 480 / 1.1, the normal speed of a path fall in units per second; the faster cases
    // multiply by 1.1.
    const float v = 436.36362f;
    struct Case {
        const char* name;
        std::vector<GridPos> path;
        int spawn_order;
        bool passed;
        bool faster;
        double seconds; // of the steps, before the hop
    };
    // A diagonal step costs as much as a straight one, 100 / v. A portal step costs 200 / v
    // although it spans four rows. The new piece has one step of 100 in its path but travels 300,
    // since it starts above its spawner, at v * 1.1 = 480: 0.625 s. After the level is passed the
    // base is 480, so 100 / 528 is about 0.19 s.
    const Case cases[] = {
        {"straight then diagonal", {{3, 2}, {2, 2}, {1, 1}}, 0, false, false, 2 * 100 / v},
        {"two rows at once", {{3, 2}, {1, 2}}, 0, false, false, 200 / v},
        {"through a portal", {{5, 2}, {1, 4}}, 0, false, false, 200 / v},
        {"new piece from above its spawner", {{3, 2}, {2, 2}}, 1, false, false, 300 / (v * 1.1f)},
        {"level passed, faster", {{3, 2}, {2, 2}}, 0, true, true, 100 / (480 * 1.1f)},
    };
    for (const Case& c : cases) {
        board().passed = c.passed;
        // The path and spawn data live in the piece, so they are cleared before the next case
        // fills them in.
        piece->of_reset_down_path();
        piece->path = c.path;
        piece->spawn_order = c.spawn_order;
        piece->spawn_cell = c.path.front();
        piece->do_down_path(c.faster);
        EXPECT_TRUE(piece->falling && piece->moving) << c.name;
        // The closing hop adds 0.2 s to the time of the steps.
        EXPECT_NEAR(duration_of(PieceSprite::kTagDownPath), c.seconds + 0.2, 1e-4) << c.name;
        harness.advance(c.seconds + 0.3);
        EXPECT_EQ(piece->position(), board().of_cell_center(c.path.back().row, c.path.back().col))
            << c.name;
        EXPECT_FALSE(piece->moving) << c.name;
        EXPECT_TRUE(piece->is_visible());
    }
    piece->of_reset_down_path();
    // A path of one square has no step to take, so the piece must not be marked as moving.
    piece->path = {{3, 2}};
    piece->do_down_path(false);
    EXPECT_FALSE(piece->moving);
}

TEST_F(PieceSpriteTest, PushAwayBounceOnlyWhenReadyAndStill) {
    piece->set_position(board().of_cell_center(2, 3));
    // The blast centre is the square to the left, so the piece is pushed right and x rises above
    // 350 before it returns.
    piece->of_play_phisical({2, 3}, {2, 2}, 2);
    EXPECT_TRUE(piece->bouncing);
    // The flag stays false until the push has ended, which keeps a second blast from starting
    // another push meanwhile.
    EXPECT_FALSE(piece->bounce_ready);
    harness.step(3);
    EXPECT_GT(piece->position_x(), 350);
    harness.advance(0.3);
    EXPECT_EQ(piece->position(), Vec2(350, 250));
    EXPECT_TRUE(piece->bounce_ready);
    EXPECT_FALSE(piece->bouncing);

    // The target is the piece's own place, yet it counts as moving, and that alone makes it refuse
    // the push.
    piece->do_move(&board(), 0.2f, {350, 250});
    piece->of_play_phisical({2, 3}, {2, 2}, 2);
    EXPECT_FALSE(piece->bouncing);
}

// A piece's finished push runs again from the new blast: frame for frame as a fresh push.
TEST_F(PieceSpriteTest, ASecondBounceMovesAsAFreshOne) {
    PieceSprite* other = PieceSprite::createWithSpriteFrameName("f0.png", &board());
    ASSERT_NE(other, nullptr);
    other->set_scale(s);
    board().piece_layer->add_child(other, 1);
    const auto bounce = [&](PieceSprite* p, GridPos centre) {
        p->set_position(board().of_cell_center(2, 3));
        p->of_play_phisical({2, 3}, centre, 2);
        std::vector<Vec2> seen;
        for (int i = 0; i < 20; ++i) {
            harness.step(1);
            seen.push_back(p->position());
        }
        EXPECT_TRUE(p->bounce_ready);
        return seen;
    };
    // Run only to leave a finished push on the piece; its centre differs from the next one, so
    // leftover targets would show.
    bounce(piece, {2, 2});
    const std::vector<Vec2> again = bounce(piece, {3, 3});
    EXPECT_EQ(again, bounce(other, {3, 3}));
    // Shows that the path depends on the centre, without which the equality above would prove
    // little.
    EXPECT_NE(again, bounce(other, {2, 2}));
}

TEST_F(PieceSpriteTest, UnknownFrameGivesNull) {
    const std::size_t live = plat::live_count();
    EXPECT_EQ(PieceSprite::createWithSpriteFrameName("no_such_frame.png", &board()), nullptr);
    // A failed creation must not leave a half-made object behind, so the number of live objects is
    // unchanged.
    EXPECT_EQ(plat::live_count(), live);
}

} // namespace
