#pragma once

#include "platform/runtime/Action.h"

namespace plat {

// An action that runs for a fixed time and maps it to a progress from 0 to 1. On its own it is
// a plain delay; subclasses override `update` (and, to record a start state,
// `start_with_target`). The game's own timed actions derive from it.
class IntervalAction : public Action {
public:
    static IntervalAction* create(float duration) { return plat::create<IntervalAction>(duration); }
    bool init(float duration);

    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }
    void start_with_target(Node* target) override;
    double advance(double dt) override;
    // Applies the progress (0 to 1, reaching exactly 1 at the end) to the target.
    virtual void update(float progress) { (void)progress; }

private:
    double duration_ = 0;
    double elapsed_ = 0;
};

} // namespace plat
