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
    void stop() override;

private:
    RefPtr<Action> action_;
    int times_ = 1;
    int passes_ = 0; // passes completed in this run
    // Done once the last pass has completed (never for an endless repeat).
    void update_done() { set_done(times_ != kForever && passes_ >= times_); }
};

} // namespace plat
