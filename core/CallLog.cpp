#include "core/CallLog.h"

#include "platform/runtime/Stage.h"

#include <utility>

void CallLog::add(std::string name, std::string args) {
    calls_.push_back({plat::Stage::get().clock().wall_seconds(), std::move(name), std::move(args)});
}

std::vector<CallLog::Call> CallLog::calls_of(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.name == name) found.push_back(call);
    return found;
}
