/*
 * Takes references to the non-null members in their given order, filling the inline slots before
 * the vector.
 */
#include "platform/runtime/GroupAction.h"

namespace plat {

bool GroupAction::init(std::span<Action* const> actions) {
    for (Action* action : actions) {
        if (!action) continue;
        if (count_ < few_.size())
            few_[count_] = action;
        else
            more_.emplace_back(action);
        // Skipped nulls are not counted, so {null, a, b} puts a at 0 and b at 1.
        ++count_;
    }
    return true;
}

} // namespace plat
