#include "platform/runtime/GroupAction.h"

namespace plat {

bool GroupAction::init(const std::vector<Action*>& actions) {
    actions_.reserve(actions.size());
    for (Action* action : actions)
        if (action) actions_.emplace_back(action);
    return true;
}

} // namespace plat
