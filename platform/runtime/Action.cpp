/*
 * Resets an action's run flags and counts each new start.
 */
#include "platform/runtime/Action.h"

namespace plat {

void Action::start_with_target(Node* target) {
    target_ = target;
    stopped_ = false;
    done_ = false;
    ++starts_;
}

} // namespace plat
