/*
 * Moves its target to a start position plus an offset computed from the progress, as hops or as a
 * cubic curve. An init overload picks the shape; start_with_target then turns absolute points into
 * offsets, so update treats both forms alike.
 */
#include "platform/runtime/PathAction.h"

#include "platform/runtime/Node.h"

#include <algorithm>
#include <cmath>

namespace plat {

bool PathAction::init(float duration, Vec2 end, bool relative, float height, int jumps) {
    is_jump_ = true;
    relative_ = relative;
    path_ = {{}, {}, end};
    height_ = height;
    jumps_ = std::max(1, jumps);
    return IntervalAction::init(duration);
}

bool PathAction::init(float duration, const Bezier& curve, bool relative) {
    is_jump_ = false;
    relative_ = relative;
    path_ = curve;
    return IntervalAction::init(duration);
}

void PathAction::start_with_target(Node* target) {
    IntervalAction::start_with_target(target);
    // Read at each start, so a repeated relative path continues from wherever the node then
    // stands.
    start_ = target->position();
    offset_ = path_;
    if (relative_) return;
    offset_.control_1 = path_.control_1 - start_;
    offset_.control_2 = path_.control_2 - start_;
    offset_.end = path_.end - start_;
}

void PathAction::update(float progress) {
    if (!target()) return;
    target()->set_position(start_ + (is_jump_ ? jump_offset(progress) : bezier_offset(progress)));
}

Vec2 PathAction::jump_offset(float t) const {
    // With 2 jumps, t = 0.25 gives phase 0.5 and the full height; t = 1 gives phase 0, landing
    // exactly on the end.
    const float phase = std::fmod(t * jumps_, 1.0f);
    const float lift = height_ * 4 * phase * (1 - phase);
    return {offset_.end.x * t, offset_.end.y * t + lift};
}

Vec2 PathAction::bezier_offset(float t) const {
    const float u = 1 - t;
    // The start point's weight is left out because its offset is zero.
    const float w1 = 3 * t * u * u, w2 = 3 * t * t * u, w3 = t * t * t;
    return offset_.control_1 * w1 + offset_.control_2 * w2 + offset_.end * w3;
}

} // namespace plat
