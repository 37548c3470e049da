/*
 * Starts all members on one target and gives each unfinished one the same full step. The group's
 * unspent time is the least that any member stepped in that frame left over.
 */
#include "platform/runtime/Spawn.h"

#include <algorithm>

namespace plat {

double Spawn::duration() const {
    double longest = 0;
    for (std::size_t i = 0; i < member_count(); ++i)
        longest = std::max(longest, member(i)->duration());
    return longest;
}

void Spawn::start_with_target(Node* target) {
    Action::start_with_target(target);
    for (std::size_t i = 0; i < member_count(); ++i)
        member(i)->start_with_target(target);
    update_done();
}

double Spawn::advance(double dt) {
    const std::uint32_t run = start_count();
    double leftover = dt;
    for (std::size_t i = 0; i < member_count(); ++i) {
        Action* action = member(i);
        if (action->is_done()) continue;
        // Leftovers of 0.3 and 0.1 give 0.1: the member that ran longest decides.
        leftover = std::min(leftover, action->advance(dt));
        // A member may stop or restart the whole group; going on would step the new run with the
        // old run's time.
        if (is_stopped() || start_count() != run) return 0;
        if (action->is_done()) action->stop();
    }
    update_done();
    return is_done() ? leftover : 0;
}

void Spawn::update_done() {
    // Stays true with no members, so an empty group is done as soon as it starts.
    bool all = true;
    for (std::size_t i = 0; all && i < member_count(); ++i)
        all = member(i)->is_done();
    set_done(all);
}

void Spawn::stop() {
    if (is_stopped()) return;
    Action::stop();
    // Members already done are passed over, as advance stops those that finish during a step.
    for (std::size_t i = 0; i < member_count(); ++i)
        if (!member(i)->is_done()) member(i)->stop();
}

} // namespace plat
