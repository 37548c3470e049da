#include "platform/runtime/InstantAction.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

bool InstantAction::init(Effect effect) {
    effect_ = std::move(effect);
    return true;
}

bool InstantAction::init(std::function<void()> call) {
    call_ = std::move(call);
    return true;
}

double InstantAction::advance(double dt) {
    if (is_done() || is_stopped()) return dt;
    set_done(true);
    // The effect may stop this action or drop the last reference to the node or to this
    // action's owners: both are kept alive while it runs (the effect itself never changes).
    RefPtr<Action> keep_self(this);
    RefPtr<Node> keep_target(target());
    if (effect_) effect_(target());
    if (call_) call_();
    return dt;
}

} // namespace plat
