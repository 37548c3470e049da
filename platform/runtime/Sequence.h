#pragma once

#include "platform/runtime/GroupAction.h"

namespace plat {

// Runs its actions one after the other; the time left over by one flows into the next.
class Sequence : public GroupAction {
public:
    double duration() const override;
    void start_with_target(Node* target) override;
    double advance(double dt) override;
    void stop() override;

private:
    std::size_t index_ = 0;
    bool current_started_ = false;
};

} // namespace plat
