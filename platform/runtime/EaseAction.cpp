/*
 * Wraps one timed action, takes over its duration and passes start and stop on to it, with each
 * progress value bent by the curve on the way.
 */
#include "platform/runtime/EaseAction.h"

#include <cmath>
#include <numbers>

namespace plat {

bool EaseAction::init(Curve curve, IntervalAction* inner) {
    if (!inner) return false;
    curve_ = curve;
    inner_ = inner;
    return IntervalAction::init(static_cast<float>(inner->duration()));
}

float EaseAction::apply(Curve curve, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (curve) {
    case Curve::sine_in:
        return 1 - std::cos(t * kPi / 2);
    case Curve::sine_out:
        return std::sin(t * kPi / 2);
    case Curve::sine_in_out:
        return -0.5f * (std::cos(kPi * t) - 1);
    case Curve::quad_in:
        return t * t;
    case Curve::quad_out:
        return -t * (t - 2);
    case Curve::quad_in_out:
        // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives -1.125 + 3 - 1 = 0.875.
        return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Curve::cubic_in:
        return t * t * t;
    case Curve::cubic_out:
        return (t - 1) * (t - 1) * (t - 1) + 1;
    case Curve::cubic_in_out:
        return t < 0.5f ? 4 * t * t * t : 4 * (t - 1) * (t - 1) * (t - 1) + 1;
    }
    return t;
}

void EaseAction::start_with_target(Node* target) {
    IntervalAction::start_with_target(target);
    inner_->start_with_target(target);
}

void EaseAction::update(float progress) {
    // The end is passed as exactly 1, since the sine curves can miss it by a rounding error and
    // progress past 1 would overshoot: quad_in makes 1.44 of 1.2.
    inner_->update(progress >= 1 ? 1.0f : apply(curve_, progress));
}

void EaseAction::stop() {
    // A repeated stop returns here, so it is not passed to the inner action again.
    if (is_stopped()) return;
    IntervalAction::stop();
    inner_->stop();
}

} // namespace plat
