#include "core/CallLog.h"

#include "platform/runtime/Stage.h"

#include <utility>

void CallLog::record(std::string_view name, std::string args) {
    calls_.push_back({plat::Stage::get().clock().wall_seconds(), name, std::move(args)});
}

std::vector<CallLog::Call> CallLog::calls_of(std::string_view name) const {
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.name == name) found.push_back(call);
    return found;
}
