/*
 * Builds the stock actions by handing fixed settings to a few action classes, so callers pick an
 * effect without touching those classes. Moves, scales, turns and fades go through one tween
 * helper that takes a property, a mode and a value, while jumps and curves go to PathAction.
 * Immediate effects on a node are small lambdas that get the node as an argument when they run. No
 * state is kept here, and the shorter forms of scaling and fading forward to the fuller ones.
 */
#include "platform/runtime/Actions.h"

#include "platform/runtime/DelayedCall.h"
#include "platform/runtime/InstantAction.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Repeat.h"
#include "platform/runtime/Sequence.h"
#include "platform/runtime/Spawn.h"
#include "platform/runtime/TweenAction.h"

namespace plat::act {
namespace {

using Property = TweenAction::Property;
using Mode = TweenAction::Mode;

// One Vec2 carries the value for every property: position and scale use both parts, while rotation
// and opacity put their number in x and 0 in y.
IntervalAction* tween(float seconds, Property property, Mode mode, Vec2 value) {
    return plat::create<TweenAction>(seconds, property, mode, value);
}

} // namespace

IntervalAction* delay(float seconds) {
    return IntervalAction::create(seconds);
}

Action* call(std::function<void()> fn) {
    return InstantAction::create_call(std::move(fn));
}

Action* call_after(float seconds, std::function<void()> fn) {
    return DelayedCall::create(seconds, std::move(fn));
}

Action* call_with_node(std::function<void(Node*)> fn) {
    return InstantAction::create(std::move(fn));
}

// The span only views the caller's braced list, whose array ends with the calling expression. The
// members must therefore be taken over during init, as GroupAction::init does by storing its own
// references.
Action* sequence(std::initializer_list<Action*> actions) {
    return plat::create<Sequence>(std::span<Action* const>(actions));
}

Action* spawn(std::initializer_list<Action*> actions) {
    return plat::create<Spawn>(std::span<Action* const>(actions));
}

// A count below zero is raised to 0, so -3 asks for the same as 0.
Action* repeat(Action* action, int times) {
    return plat::create<Repeat>(action, times < 0 ? 0 : times);
}

Action* repeat_forever(Action* action) {
    return plat::create<Repeat>(action, Repeat::kForever);
}

IntervalAction* move_to(float seconds, Vec2 point) {
    return tween(seconds, Property::position, Mode::to, point);
}

IntervalAction* move_by(float seconds, Vec2 delta) {
    return tween(seconds, Property::position, Mode::by, delta);
}

// The flag says how the point is meant: false for a destination, true in jump_by for an offset.
// The two bezier factories pass the same flag last.
IntervalAction* jump_to(float seconds, Vec2 point, float height, int jumps) {
    return plat::create<PathAction>(seconds, point, false, height, jumps);
}

IntervalAction* jump_by(float seconds, Vec2 delta, float height, int jumps) {
    return plat::create<PathAction>(seconds, delta, true, height, jumps);
}

IntervalAction* bezier_to(float seconds, const PathAction::Bezier& curve) {
    return plat::create<PathAction>(seconds, curve, false);
}

IntervalAction* bezier_by(float seconds, const PathAction::Bezier& curve) {
    return plat::create<PathAction>(seconds, curve, true);
}

IntervalAction* scale_to(float seconds, float scale) {
    return scale_to(seconds, scale, scale);
}

IntervalAction* scale_to(float seconds, float sx, float sy) {
    return tween(seconds, Property::scale, Mode::to, {sx, sy});
}

IntervalAction* scale_by(float seconds, float scale) {
    return scale_by(seconds, scale, scale);
}

IntervalAction* scale_by(float seconds, float sx, float sy) {
    return tween(seconds, Property::scale, Mode::by, {sx, sy});
}

IntervalAction* rotate_to(float seconds, float degrees) {
    return tween(seconds, Property::rotation, Mode::to, {degrees, 0});
}

IntervalAction* rotate_by(float seconds, float degrees) {
    return tween(seconds, Property::rotation, Mode::by, {degrees, 0});
}

// The opacity keeps its 0 to 255 scale as a float, so 128 is passed as 128.0 and not as a
// fraction.
IntervalAction* fade_to(float seconds, std::uint8_t opacity) {
    return tween(seconds, Property::opacity, Mode::to, {static_cast<float>(opacity), 0});
}

IntervalAction* fade_in(float seconds) {
    return fade_to(seconds, 255);
}

IntervalAction* fade_out(float seconds) {
    return fade_to(seconds, 0);
}

// The wrapper starts, updates and stops the inner action itself, so the inner one should not also
// be run on its own.
IntervalAction* ease(EaseAction::Curve curve, IntervalAction* inner) {
    return plat::create<EaseAction>(curve, inner);
}

// The point is captured by value because the lambda runs after this function has returned.
Action* place(Vec2 point) {
    return InstantAction::create([point](Node* node) { node->set_position(point); });
}

Action* show() {
    return InstantAction::create([](Node* node) { node->set_visible(true); });
}

Action* hide() {
    return InstantAction::create([](Node* node) { node->set_visible(false); });
}

Action* remove_self() {
    return InstantAction::create([](Node* node) { node->remove_from_parent(true); });
}

} // namespace plat::act
