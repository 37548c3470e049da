#include "platform/runtime/InstantAction.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

bool InstantAction::init(Effect effect) {
    effect_ = std::move(effect);
    return true;
}

void InstantAction::start_with_target(Node* target) {
    Action::start_with_target(target);
    done_ = false;
}

double InstantAction::advance(double dt) {
    if (done_ || is_stopped()) return dt;
    done_ = true;
    // The effect may stop this action or drop the last reference to the node or to this
    // action's owners: it runs on a copy, with both kept alive.
    RefPtr<Action> keep_self(this);
    RefPtr<Node> keep_target(target());
    Effect effect = effect_;
    if (effect) effect(target());
    return dt;
}

} // namespace plat
