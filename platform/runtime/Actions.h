#pragma once

#include "platform/runtime/EaseAction.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/IntervalAction.h"
#include "platform/runtime/PathAction.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace plat {

class Action;
class Node;

// Factories of the stock actions. Each returns a new autoreleased action; null arguments are
// skipped by sequence and spawn and make repeat and ease return null.
namespace act {

IntervalAction* delay(float seconds);
Action* call(std::function<void()> fn);
Action* call_with_node(std::function<void(Node*)> fn);
// A delay then a call, as one action.
Action* call_after(float seconds, std::function<void()> fn);
Action* sequence(std::initializer_list<Action*> actions);
Action* spawn(std::initializer_list<Action*> actions);
Action* repeat(Action* action, int times);
Action* repeat_forever(Action* action);

IntervalAction* move_to(float seconds, Vec2 point);
IntervalAction* move_by(float seconds, Vec2 delta);
IntervalAction* jump_to(float seconds, Vec2 point, float height, int jumps);
IntervalAction* jump_by(float seconds, Vec2 delta, float height, int jumps);
IntervalAction* bezier_to(float seconds, const PathAction::Bezier& curve);
IntervalAction* bezier_by(float seconds, const PathAction::Bezier& curve);
IntervalAction* scale_to(float seconds, float scale);
IntervalAction* scale_to(float seconds, float sx, float sy);
IntervalAction* scale_by(float seconds, float scale);
IntervalAction* scale_by(float seconds, float sx, float sy);
IntervalAction* rotate_to(float seconds, float degrees);
IntervalAction* rotate_by(float seconds, float degrees);
IntervalAction* fade_to(float seconds, std::uint8_t opacity);
IntervalAction* fade_in(float seconds);
IntervalAction* fade_out(float seconds);
IntervalAction* ease(EaseAction::Curve curve, IntervalAction* inner);

Action* place(Vec2 point);
Action* show();
Action* hide();
// Removes the node from its parent with clean-up.
Action* remove_self();

} // namespace act
} // namespace plat
