/*
 * Plays the members in order, with index_ naming the current one and current_started_ telling
 * whether it has begun. If the first member uses 0.3 of a 0.4 step, the second gets the remaining
 * 0.1 in the same step.
 */
#include "platform/runtime/Sequence.h"

namespace plat {

double Sequence::duration() const {
    double total = 0;
    for (std::size_t i = 0; i < member_count(); ++i)
        total += member(i)->duration();
    return total;
}

void Sequence::start_with_target(Node* target) {
    Action::start_with_target(target);
    index_ = 0;
    current_started_ = false;
    // An empty sequence is done at once and hands its whole step back.
    set_done(member_count() == 0);
}

double Sequence::advance(double dt) {
    const std::uint32_t run = start_count();
    while (!is_stopped() && index_ < member_count()) {
        Action* current = member(index_);
        // A member starts only when its turn comes, so it meets the target as the earlier ones
        // left it.
        if (!current_started_) {
            current->start_with_target(target());
            current_started_ = true;
        }
        dt = current->advance(dt);
        // A child's callback may have stopped this sequence or run it again: nothing more of
        // this run goes on.
        if (is_stopped() || start_count() != run || !current->is_done()) return 0;
        current->stop();
        ++index_;
        current_started_ = false;
        set_done(index_ >= member_count());
    }
    return is_stopped() ? 0 : dt;
}

void Sequence::stop() {
    if (is_stopped()) return;
    Action::stop();
    // Finished members were stopped in advance, and a member not yet started has nothing to stop.
    if (current_started_ && index_ < member_count()) member(index_)->stop();
}

} // namespace plat
