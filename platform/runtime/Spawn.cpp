#include "platform/runtime/Spawn.h"

#include <algorithm>

namespace plat {

double Spawn::duration() const {
    double longest = 0;
    for (const RefPtr<Action>& action : actions_)
        longest = std::max(longest, action->duration());
    return longest;
}

void Spawn::start_with_target(Node* target) {
    Action::start_with_target(target);
    for (const RefPtr<Action>& action : actions_)
        action->start_with_target(target);
    update_done();
}

double Spawn::advance(double dt) {
    const std::uint64_t run = start_count();
    double leftover = dt;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        Action* action = actions_[i].get();
        if (action->is_done()) continue;
        leftover = std::min(leftover, action->advance(dt));
        if (is_stopped() || start_count() != run) return 0;
        if (action->is_done()) action->stop();
    }
    update_done();
    return is_done() ? leftover : 0;
}

void Spawn::update_done() {
    set_done(std::all_of(actions_.begin(), actions_.end(),
                         [](const RefPtr<Action>& a) { return a->is_done(); }));
}

void Spawn::stop() {
    if (is_stopped()) return;
    Action::stop();
    for (const RefPtr<Action>& action : actions_)
        if (!action->is_done()) action->stop();
}

} // namespace plat
