#pragma once

#include "platform/runtime/Action.h"

#include <functional>

namespace plat {

// An action that does one thing to its node and is done: call, place, show, hide,
// remove-self. It takes no time, so a sequence goes straight on to its next child.
class InstantAction : public Action {
public:
    using Effect = std::function<void(Node*)>;

    static InstantAction* create(Effect effect) {
        return plat::create<InstantAction>(std::move(effect));
    }
    // A call that needs no node, kept as it is given (no wrapper around it to allocate).
    static InstantAction* create_call(std::function<void()> call) {
        return plat::create<InstantAction>(std::move(call));
    }
    bool init(Effect effect);
    bool init(std::function<void()> call);

    double advance(double dt) override;

private:
    Effect effect_;
    std::function<void()> call_;
};

} // namespace plat
