#include "platform/runtime/Ref.h"

#include "platform/runtime/ReleasePool.h"

#include <unordered_set>

namespace plat {
namespace {

// Never destroyed, so objects released during static destruction still find it.
std::unordered_set<const void*>& registry() {
    static auto* live = new std::unordered_set<const void*>();
    return *live;
}

} // namespace

Ref::Ref() {
    registry().insert(this);
}

Ref::~Ref() {
    registry().erase(this);
}

void Ref::release() {
    if (--count_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::get().add(this);
    return this;
}

bool is_live(const void* p) {
    return p && registry().count(p) != 0;
}

std::size_t live_count() {
    return registry().size();
}

} // namespace plat
