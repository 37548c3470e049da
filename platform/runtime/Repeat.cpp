/*
 * Drives one inner action through repeated passes, counting them in passes_ and restarting the
 * action on the same target. A step goes on into further passes while time is left and the repeat
 * is neither done nor stopped.
 */
#include "platform/runtime/Repeat.h"

#include <limits>

namespace plat {

bool Repeat::init(Action* action, int times) {
    if (!action) return false;
    action_ = action;
    times_ = times < 0 ? kForever : times;
    return true;
}

double Repeat::duration() const {
    if (times_ == kForever) return std::numeric_limits<double>::infinity();
    return action_->duration() * times_;
}

void Repeat::start_with_target(Node* target) {
    Action::start_with_target(target);
    passes_ = 0;
    update_done();
    // Zero times is done at once, so the inner action is not started and stop leaves it alone.
    if (times_ != 0) action_->start_with_target(target);
}

double Repeat::advance(double dt) {
    const std::uint32_t run = start_count();
    while (!is_stopped() && !is_done()) {
        dt = action_->advance(dt);
        // The inner action may have stopped or restarted this repeat; a changed start count ends
        // the old run here.
        if (is_stopped() || start_count() != run || !action_->is_done()) return 0;
        action_->stop();
        ++passes_;
        update_done();
        if (is_done()) break;
        action_->start_with_target(target());
        // Without this return, an endless repeat of an instant action would never leave the loop.
        if (times_ == kForever && action_->duration() <= kEpsilon) return 0;
    }
    return is_stopped() ? 0 : dt;
}

void Repeat::stop() {
    if (is_stopped()) return;
    Action::stop();
    if (!is_done()) action_->stop();
}

} // namespace plat
