#include "platform/runtime/DelayedCall.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

#include <algorithm>

namespace plat {

bool DelayedCall::init(float seconds, std::function<void()> call) {
    duration_ = std::max(0.0f, seconds);
    call_ = std::move(call);
    return true;
}

void DelayedCall::start_with_target(Node* target) {
    Action::start_with_target(target);
    elapsed_ = 0;
}

double DelayedCall::advance(double dt) {
    if (is_stopped()) return 0;
    if (is_done()) return dt;
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < duration_) return 0;
    const double leftover = std::max(0.0, elapsed_ - duration_);
    elapsed_ = duration_;
    // The call may stop or run this action again, or drop the last reference to it or to the
    // node: both are kept alive while it runs.
    RefPtr<Action> keep_self(this);
    RefPtr<Node> keep_target(target());
    const std::uint32_t run = start_count();
    if (call_) call_();
    if (is_stopped() || start_count() != run) return 0;
    set_done(true);
    return leftover;
}

} // namespace plat
