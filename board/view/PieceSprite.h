#pragma once

#include "board/rules/GridPos.h"
#include "board/view/PieceMotion.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class Action;
}

class GameBoard;

// The sprite of one piece on the board, with its motions: the frame-driven fall and its
// landing squash, the swap move, the refused swap, the shuffle jump, shakes, the wobble of a
// new special and the push-away bounce. Every motion runs as tagged actions on the sprite; the
// sprite remembers the tags it started, so a new motion can first stop what the piece still
// does and the turn cycle can ask whether it still moves. Positions are in the piece layer.
class PieceSprite : public plat::Sprite {
public:
    // Action tags of the motions.
    static constexpr int kTagDownPath = 10000;
    static constexpr int kTagJump = 10001;
    static constexpr int kTagWobble = 11001;
    static constexpr int kTagBounce = 20001;
    static constexpr int kTagHint = 20002;
    static constexpr int kTagMove = 30001;
    static constexpr int kTagMovePulse = 30002;
    static constexpr int kTagMoveBack = 30009;
    static constexpr int kTagShakeNoSwap = 30050;
    static constexpr int kTagLand = 40001;
    static constexpr int kTagShake = 180001;

    // A new autoreleased sprite of the named frame for the board; null when the frame is
    // unknown. Not added to any layer.
    static PieceSprite* createWithSpriteFrameName(const std::string& frame_name, GameBoard* board);
    ~PieceSprite() override;
    const char* type_name() const override { return "PieceSprite"; }

    // Bookkeeping.
    void of_reset_down_path();
    void of_stop_motions();
    bool is_any_action_running() const;

    // End callbacks of the motions.
    void down_end() { falling = false; }
    void down_end_2() { moving = false; }
    void jump_end() { jumping = false; }
    void bounce_end();
    plat::Action* cf_end();
    plat::Action* cf_end_2();
    plat::Action* cf_jump_end();

    // Motions. `board` and the float of do_jump are not read.
    void do_move(GameBoard* board, float t, plat::Vec2 p);
    void do_move_without_exchange(float t, plat::Vec2 p1, plat::Vec2 p2);
    void do_jump(plat::Vec2 p, float unused);
    void of_play_shake(float t);
    void of_play_wobble();
    void of_play_shake_no_swap();
    // The idle hint's wiggle; the piece's next motion stops it.
    void of_play_hint();
    // Push-away: away from `centre` (a square) by a share of a cell that shrinks with the
    // distance, and back; only when ready and not moving.
    void of_play_phisical(GridPos cell, GridPos centre, int radius);
    void do_down_path(bool faster);

    // Frame-driven fall, stepped by the turn cycle.
    void dd_init_downing_state(plat::Vec2 target);
    void dd_reset_downing_to(plat::Vec2 target);
    bool dd_update_downing_pos(double dt);
    void dd_land();
    plat::Action* get_land_action(plat::Vec2 p) const;
    // get_land_action, or the board's finished one for the same point and scale.
    plat::Action* land_action(plat::Vec2 p) const;

    std::vector<GridPos> path;
    GridPos spawn_cell{-1, -1};
    std::int32_t spawn_order = 0;
    bool falling = false;
    bool moving = false;
    bool jumping = false;
    bool bouncing = false;
    std::string frame_name;
    std::int64_t kind = -1;
    std::int64_t sub_kind = 0;
    std::int64_t tool = 0;
    GameBoard* board = nullptr;
    bool bounce_ready = true;
    plat::Vec2 fall_start;
    plat::Vec2 fall_target;
    plat::Vec2 fall_span;
    plat::Vec2 fall_sign{1, 1};
    float fall_ratio = 0;
    bool downing = false;
    double fall_elapsed = 0;
    // Held by a square emptied too short a time ago: the fall waits and its clock stops.
    bool is_downing_hold() const { return downing_hold_; }
    void set_downing_hold(bool hold);
    // Pieces held so, on every board: with none, an idle frame need not look for one.
    static int held_count() { return held_count_; }
    std::vector<std::int32_t> action_tags;
    bool marked = false; // a booster touched the piece

private:
    float base_scale() const;
    void reset_look();
    // The restart rule's stop part: tagged actions stopped, look reset, flags and tags cleared.
    void stop_tagged();
    // Starts the action under the tag and remembers the tag.
    void run_tagged(plat::Action* action, int tag);
    void set_fall_target(plat::Vec2 target);
    plat::Action* path_step(std::size_t i, float speed, float cell) const;
    // The push away and back, built once per piece and run again once finished.
    PieceMotion* bounce_motion(plat::Vec2 away, plat::Vec2 home);

    bool downing_hold_ = false;
    static int held_count_;
    plat::RefPtr<PieceMotion> bounce_;
};
