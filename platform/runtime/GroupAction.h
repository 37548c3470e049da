#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/RefPtr.h"

#include <array>
#include <span>
#include <vector>

namespace plat {

// Base of actions made of several actions (sequence, spawn); null members are left out. The
// members never change after init, so the group's own references keep them alive while it steps.
// Most groups have a few members: those are kept in the group itself, so stepping one reaches
// its members without another trip through memory and making one allocates nothing more.
class GroupAction : public Action {
public:
    bool init(std::span<Action* const> actions);

protected:
    std::size_t member_count() const { return count_; }
    Action* member(std::size_t i) const {
        return i < few_.size() ? few_[i].get() : more_[i - few_.size()].get();
    }

private:
    static constexpr std::size_t kFew = 4;
    std::array<RefPtr<Action>, kFew> few_;
    std::vector<RefPtr<Action>> more_; // members past the first few
    std::size_t count_ = 0;
};

} // namespace plat
