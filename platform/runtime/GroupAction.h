#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/RefPtr.h"

#include <vector>

namespace plat {

// Base of actions made of several actions (sequence, spawn); null members are left out. The
// members never change after init, so the group's own references keep them alive while it steps.
class GroupAction : public Action {
public:
    bool init(const std::vector<Action*>& actions);

protected:
    std::vector<RefPtr<Action>> actions_;
};

} // namespace plat
