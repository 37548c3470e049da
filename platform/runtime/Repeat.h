#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/RefPtr.h"

namespace plat {

// Runs an action a number of times, or for ever; leftover time flows into the next pass.
// An endless repeat of an action that takes no time makes one pass per frame.
class Repeat : public Action {
public:
    static constexpr int kForever = -1;

    bool init(Action* action, int times);

    double duration() const override;
    void start_with_target(Node* target) override;
    double advance(double dt) override;
    bool is_done() const override { return times_ != kForever && done_ >= times_; }
    void stop() override;

private:
    RefPtr<Action> action_;
    int times_ = 1;
    int done_ = 0;
};

} // namespace plat
