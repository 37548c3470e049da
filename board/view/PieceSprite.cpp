/*
 * Moves and animates one piece: swaps, jumps, falls along a path, shakes, hints, pushes and the
 * frame-by-frame drop that ends in a squash. The animations start through run_tagged, which notes
 * their tags so that stop_tagged can end them together and put scale, rotation and flags back. The
 * drop is driven by the caller instead: dd_init_downing_state starts it, dd_update_downing_pos
 * moves it each frame until it returns true, and dd_land finishes it.
 */
#include "board/view/PieceSprite.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceMotion.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Sequence.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using plat::EaseAction;
using plat::Vec2;
namespace act = plat::act;

// Squash steps of a landing: duration, scale factors, vertical offset (in piece scales).
struct LandStep {
    // The scale factors and the offset are multiplied by the piece's base scale when the steps are
    // built.
    float seconds;
    float sx, sy;
    float dy;
};
constexpr LandStep kLandSteps[] = {
    {0.08f, 1.2f, 0.8f, -12}, {0.12f, 0.9f, 1.1f, 5}, {0.12f, 1.06f, 0.94f, -6},
    {0.12f, 0.97f, 1.03f, 2}, {0.12f, 1, 1, 0},
};
// PieceMotion refuses a longer list, so a sixth row has to fail here instead of leaving pieces
// without a landing.
static_assert(std::size(kLandSteps) <= PieceMotion::kMaxSteps);

constexpr float kPathSpeed = 436.36362f;
constexpr float kPassedPathSpeed = 480;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

PieceSprite* PieceSprite::createWithSpriteFrameName(const std::string& frame_name,
                                                    GameBoard* board) {
    auto* piece = new PieceSprite();
    if (!piece->init_with_frame_name(frame_name)) {
        piece->release();
        return nullptr;
    }
    piece->board = board;
    piece->set_anchor_point({0.5f, 0.5f});
    piece->of_reset_down_path();
    piece->autorelease();
    return piece;
}

int PieceSprite::held_count_ = 0;

PieceSprite::~PieceSprite() {
    // Gives back a hold that is still set, or the shared count would stay too high for good.
    set_downing_hold(false);
}

void PieceSprite::set_downing_hold(bool hold) {
    // Setting the same value twice must not count twice: held_count_ is the number of pieces whose
    // hold is set.
    if (hold == downing_hold_) return;
    downing_hold_ = hold;
    held_count_ += hold ? 1 : -1;
}

float PieceSprite::base_scale() const {
    return board ? board->piece_scale[0] : 1;
}

void PieceSprite::reset_look() {
    set_scale(base_scale());
    set_rotation(0);
}

// Order 0 marks a piece that did not just spawn, so its next path starts at its first cell with no
// hidden entry from above.
void PieceSprite::of_reset_down_path() {
    path.clear();
    spawn_cell = GridPos(-1, -1);
    spawn_order = 0;
    falling = moving = jumping = false;
}

// Cuts animations short without their end calls, so the flags those calls would clear are reset
// here. Callers that start a new motion set their own flags and scale after this, never before.
void PieceSprite::stop_tagged() {
    for (int tag : action_tags)
        stop_action_by_tag(tag);
    reset_look();
    falling = moving = jumping = bouncing = false;
    action_tags.clear();
}

void PieceSprite::of_stop_motions() {
    stop_tagged();
}

void PieceSprite::run_tagged(plat::Action* action, int tag) {
    if (!action) return;
    action->set_tag(tag);
    action_tags.push_back(tag);
    run_action(action);
}

// The list also keeps the tags of finished actions until the next stop_tagged, so each one is
// looked up on the node.
bool PieceSprite::is_any_action_running() const {
    return std::any_of(action_tags.begin(), action_tags.end(),
                       [this](int tag) { return action_by_tag(tag) != nullptr; });
}

void PieceSprite::bounce_end() {
    bouncing = false;
    bounce_ready = true;
}

plat::Action* PieceSprite::cf_end() {
    return act::call([this] { down_end(); });
}

plat::Action* PieceSprite::cf_end_2() {
    return act::call([this] { down_end_2(); });
}

plat::Action* PieceSprite::cf_jump_end() {
    return act::call([this] { jump_end(); });
}

// The end calls come when the move is over, at t, while the pulse has its own tag and takes 2t.
void PieceSprite::do_move(GameBoard*, float t, Vec2 p) {
    const float s = base_scale();
    stop_tagged();
    falling = moving = true;
    run_tagged(act::sequence({act::move_to(t, p), act::scale_to(0, s), cf_end(), cf_end_2()}),
               kTagMove);
    run_tagged(act::sequence({act::scale_to(t, 1.2f * s), act::scale_to(t, s)}), kTagMovePulse);
}

// Goes to p2 and back to p1, t each way; the end calls wait for the return, and the pulse fills
// the same 2t.
void PieceSprite::do_move_without_exchange(float t, Vec2 p1, Vec2 p2) {
    const float s = base_scale();
    stop_tagged();
    falling = moving = true;
    run_tagged(act::spawn({
                   act::sequence({act::move_to(t, p2), act::move_to(t, p1), cf_end(), cf_end_2()}),
                   act::sequence({act::scale_to(t, 1.2f * s), act::scale_to(t, s)}),
               }),
               kTagMoveBack);
}

void PieceSprite::do_jump(Vec2 p, float) {
    if (board) set_scale(board->piece_scale[0], board->piece_scale[1]);
    stop_tagged();
    jumping = true;
    run_tagged(act::sequence({act::move_to(0.5f, p), cf_jump_end()}), kTagJump);
}

void PieceSprite::of_play_shake(float t) {
    // A pair of turns takes 0.1 s, so the count is t in tenths, cut down to a whole number and at
    // least 1: 0.35 s gives 3 pairs, then 0.05 s to turn upright.
    const int pairs = std::max(1, static_cast<int>(std::trunc(double(t) * 0.5 / 0.05)));
    run_tagged(
        act::sequence({
            act::repeat(act::sequence({act::rotate_to(0.05f, 10), act::rotate_to(0.05f, -10)}),
                        pairs),
            act::rotate_to(0.05f, 0),
        }),
        kTagShake);
}

void PieceSprite::of_play_wobble() {
    const float s = base_scale();
    run_tagged(act::spawn({
                   act::sequence({act::rotate_to(0.2f, 20), act::rotate_to(0.1f, 0)}),
                   act::sequence(
                       {act::scale_to(0.1f, 1.3f * s), act::delay(0.2f), act::scale_to(0.2f, s)}),
               }),
               kTagWobble);
}

void PieceSprite::of_play_shake_no_swap() {
    run_tagged(BoardEffects::create_shake(0.2f, 1, 1), kTagShakeNoSwap);
}

void PieceSprite::of_play_hint() {
    run_tagged(act::sequence({act::rotate_to(0.2f, 30), act::rotate_to(0.4f, -30),
                              act::rotate_to(0.4f, 30), act::rotate_to(0.2f, 0)}),
               kTagHint);
}

// Pushes the piece away from the centre and back. A piece that is moving, or whose last push has
// not ended, is left alone, since the way back leads to the cell's centre and would spoil the
// other motion.
void PieceSprite::of_play_phisical(GridPos cell, GridPos centre, int radius) {
    if (!board || !bounce_ready || moving) return;
    const float dx = float(cell.col - centre.col), dy = float(cell.row - centre.row);
    const float d = std::hypot(dx, dy);
    // The centre itself has no direction to be pushed in, and dividing by its distance of 0 would
    // fail.
    if (d <= 0 || d > radius + 1) return;
    // The push fades with distance: with cells of 100 and radius 2, a neighbour at distance 1
    // moves 8 and a piece at distance 3 moves 0.
    const float push = 0.12f * board->cell_size[0] * (radius + 1 - d) / (radius + 1);
    const Vec2 home = board->of_cell_center(cell.row, cell.col);
    const Vec2 away{home.x + dx / d * push, home.y + dy / d * push};
    bounce_ready = false;
    bouncing = true;
    run_tagged(bounce_motion(away, home), kTagBounce);
}

PieceMotion* PieceSprite::bounce_motion(Vec2 away, Vec2 home) {
    // A stopped motion is reused with new end points and keeps its end call; one that has not
    // stopped must not have its steps changed, so a new one takes its place.
    if (bounce_ && bounce_->is_stopped()) {
        bounce_->set_step_position(0, away);
        bounce_->set_step_position(1, home);
    } else {
        const PieceMotion::Step steps[] = {{0.08f, away, {}, {}}, {0.15f, home, {}, {}}};
        bounce_ = PieceMotion::create(steps, [this] { bounce_end(); });
    }
    return bounce_.get();
}

void PieceSprite::set_fall_target(Vec2 target) {
    fall_target = target;
    const float dx = target.x - fall_start.x, dy = target.y - fall_start.y;
    // The way is kept as a sign and a length per axis, so one formula serves every direction. The
    // ratio is the sideways distance for each unit of height, set to 1 for a level target to avoid
    // dividing by zero.
    fall_sign = {dx >= 0 ? 1.0f : -1.0f, dy >= 0 ? 1.0f : -1.0f};
    fall_span = {std::fabs(dx), std::fabs(dy)};
    fall_ratio = dy == 0 ? 1 : fall_span.x / fall_span.y;
}

void PieceSprite::dd_init_downing_state(Vec2 target) {
    stop_tagged();
    fall_start = position();
    set_fall_target(target);
    const float s = base_scale();
    set_scale(0.97f * s, 1.03f * s);
    downing = true;
    fall_elapsed = 0;
}

// Start point and elapsed time stay as they are, so a piece sent further down the same column goes
// on at its present speed without a jump.
void PieceSprite::dd_reset_downing_to(Vec2 target) {
    set_fall_target(target);
}

bool PieceSprite::dd_update_downing_pos(double dt) {
    // While held, the time stands still and so does the piece; on release it goes on from the same
    // point.
    if (!downing_hold_) fall_elapsed = static_cast<float>(fall_elapsed + dt);
    const float t = static_cast<float>(fall_elapsed);
    // Only a straight drop speeds up: after 0.1 s it has covered 82.5, a slanted one 80 in height.
    const float d = fall_span.x == 0 ? 800 * t + 250 * t * t : 800 * t;
    float x = fall_start.x + fall_ratio * d * fall_sign.x;
    const float y = fall_start.y + fall_sign.y * d;
    // Sideways movement stops at the target, while the height may run past it within a frame;
    // dd_land then sets the exact point.
    if ((fall_sign.x < 0 && x < fall_target.x) || (fall_sign.x > 0 && x > fall_target.x))
        x = fall_target.x;
    set_position(x, y);
    return fall_sign.x * (x - fall_target.x) >= 0 && fall_sign.y * (y - fall_target.y) >= 0;
}

void PieceSprite::dd_land() {
    downing = false;
    set_position(fall_target);
    plat::Action* landing = land_action(fall_target);
    stop_tagged();
    const float s = base_scale();
    // Must follow stop_tagged, which sets the plain base scale. The squash reads the scale when
    // its first step begins, so it starts from this slight stretch.
    set_scale(0.98f * s, 1.02f * s);
    run_tagged(landing, kTagLand);
}

// Built once per landing point: a finished squash is stopped, and a run restarts every step
// from the piece as it then stands.
plat::Action* PieceSprite::land_action(Vec2 p) const {
    GameBoard::LandSlot* slot = board ? board->of_land_slot(p) : nullptr;
    if (!slot) return get_land_action(p);
    // Keyed by the numbers' bits: the same bits build the same steps.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const std::array<std::uint32_t, 3> key{bits(p.x), bits(p.y), bits(base_scale())};
    // An action still running on another piece cannot be shared, so the slot then gets a new one,
    // as it does for another point or scale.
    if (!slot->action || !slot->action->is_stopped() || slot->key != key) {
        slot->action = get_land_action(p);
        slot->key = key;
    }
    return slot->action.get();
}

// At a base scale of 0.5 the first step goes to 6 below the landing point, scaled 0.6 by 0.4. The
// last row brings the piece back to the point itself at its base scale, and only the first two
// steps are eased.
plat::Action* PieceSprite::get_land_action(Vec2 p) const {
    const float s = base_scale();
    std::array<PieceMotion::Step, std::size(kLandSteps)> steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LandStep& step = kLandSteps[i];
        PieceMotion::Step squash{
            step.seconds, Vec2{p.x, p.y + step.dy * s}, Vec2{step.sx * s, step.sy * s}, {}};
        if (i < 2)
            squash.curve = i == 0 ? EaseAction::Curve::sine_out : EaseAction::Curve::sine_in_out;
        steps[i] = squash;
    }
    return PieceMotion::create(steps);
}

plat::Action* PieceSprite::path_step(std::size_t i, float speed, float cell) const {
    const GridPos from_cell = path[i], to_cell = path[i + 1];
    const Vec2 to = board->of_cell_center(to_cell.row, to_cell.col);
    Vec2 from = board->of_cell_center(from_cell.row, from_cell.col);
    const int dc = std::abs(from_cell.col - to_cell.col);
    const int dr = from_cell.row - to_cell.row;
    // One row down, straight or slanted, joins up, as does any move within a column. Other steps
    // are jumps: the piece is placed above the target in its column, at y 550 for row 3 with cells
    // of 100.
    const bool continuous = dc < 2 && (dr == 1 || dc == 0);
    if (!continuous) from = {to.x, (to_cell.row + 2.5f) * cell};
    const bool first_new = i == 0 && spawn_order > 0;
    // A new piece enters above its spawn cell, higher the later its order: spawn row 7, order 2
    // and cells of 100 give y 1050.
    if (first_new)
        from = {(spawn_cell.col + 0.5f) * cell, (spawn_cell.row + spawn_order + 1.5f) * cell};
    const bool diagonal = dc == 1 && std::abs(dr) == 1;
    // A slanted step takes as long as a straight one: with cells of 100 at speed 480, about 0.21
    // s, not the 0.29 its length would need.
    const float seconds = diagonal ? cell / speed : distance(from, to) / speed;
    plat::IntervalAction* move = act::move_to(seconds, to);
    // The piece moves from the start but stays hidden for the time it takes to travel as many
    // cells as its order, so pieces queued in one column appear one after another.
    if (first_new)
        return act::sequence(
            {act::hide(), act::place(from),
             act::spawn(
                 {move, act::sequence({act::delay(cell * spawn_order / speed), act::show()})})});
    if (!continuous) return act::sequence({act::place(from), move});
    return move;
}

void PieceSprite::do_down_path(bool faster) {
    // A path needs two cells to have a step; a shorter one returns before stop_tagged, leaving
    // running animations alone.
    if (!board || path.size() < 2) return;
    float v = board->passed ? kPassedPathSpeed : kPathSpeed;
    if (faster) v *= 1.1f;
    // The two increases multiply: a new piece on a passed board with faster set falls at 480 * 1.1
    // * 1.1, about 581.
    const float speed = spawn_order > 0 ? v * 1.1f : v;
    const float cell = board->cell_size[0];
    stop_tagged();
    // These two frames keep the uniform base scale that stop_tagged has just set; the others get
    // separate scales for width and height.
    if (frame_name != "move_stone1.png" && frame_name != "move_stone2.png")
        set_scale(board->piece_scale[0], board->piece_scale[1]);
    std::vector<plat::Action*> steps;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        steps.push_back(path_step(i, speed, cell));
    steps.push_back(cf_end());
    steps.push_back(cf_end_2());
    // The small hop comes after both end calls, so whatever they trigger does not wait for it.
    steps.push_back(act::jump_by(0.2f, {0, 0}, 0.1f * cell, 1));
    falling = moving = true;
    run_tagged(plat::create<plat::Sequence>(steps), kTagDownPath);
}
