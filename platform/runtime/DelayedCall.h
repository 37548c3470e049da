#pragma once

#include "platform/runtime/Action.h"

#include <functional>

namespace plat {

// Waits a time, then makes a call and is done: what a sequence of a delay and a call does, in
// one action (the game's timers are the most common actions of all). The call comes in the
// step where the wait ends, and the time left over is handed on as a sequence would.
class DelayedCall : public Action {
public:
    static DelayedCall* create(float seconds, std::function<void()> call) {
        return plat::create<DelayedCall>(seconds, std::move(call));
    }
    bool init(float seconds, std::function<void()> call);

    double duration() const override { return duration_; }
    void start_with_target(Node* target) override;
    double advance(double dt) override;

private:
    double duration_ = 0;
    double elapsed_ = 0;
    std::function<void()> call_;
};

} // namespace plat
