/*
 * Adds up frame times into a progress for update and returns whatever time is left past the end.
 */
#include "platform/runtime/IntervalAction.h"

#include <algorithm>

namespace plat {

bool IntervalAction::init(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void IntervalAction::start_with_target(Node* target) {
    Action::start_with_target(target);
    elapsed_ = 0;
}

double IntervalAction::advance(double dt) {
    if (is_done() || is_stopped()) return dt;
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < duration_) {
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    // Finishing within kEpsilon can leave elapsed_ just short, hence the clamp. From 0.75 of 1.0,
    // a step of 0.5 returns 0.25.
    const double leftover = std::max(0.0, elapsed_ - duration_);
    elapsed_ = duration_;
    set_done(true);
    update(1.0f);
    return leftover;
}

} // namespace plat
