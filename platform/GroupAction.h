#pragma once

#include "platform/Action.h"
#include "platform/RefPtr.h"

#include <vector>

namespace plat {

// Base of actions made of several actions (sequence, spawn); null members are left out.
class GroupAction : public Action {
public:
    bool init(const std::vector<Action*>& actions);

protected:
    std::vector<RefPtr<Action>> actions_;
};

} // namespace plat
