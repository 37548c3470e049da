#pragma once

#include "platform/runtime/GroupAction.h"

namespace plat {

// Runs its actions together; done when the longest is done.
class Spawn : public GroupAction {
public:
    double duration() const override;
    void start_with_target(Node* target) override;
    double advance(double dt) override;
    void stop() override;

private:
    // Done once every member is: set after a start and after each step.
    void update_done();
};

} // namespace plat
