#include "platform/runtime/Ref.h"

#include "platform/runtime/PointerSet.h"
#include "platform/runtime/RefPool.h"
#include "platform/runtime/ReleasePool.h"

namespace plat {
namespace {

// Never destroyed, so objects released during static destruction still find it.
PointerSet& registry() {
    static auto* live = new PointerSet();
    return *live;
}

} // namespace

Ref::Ref() {
    registry().insert(this);
}

Ref::~Ref() {
    registry().erase(this);
}

void* Ref::operator new(std::size_t size) {
    return RefPool::allocate(size);
}

void Ref::operator delete(void* p, std::size_t size) {
    RefPool::deallocate(p, size);
}

Ref* Ref::autorelease() {
    ReleasePool::get().add(this);
    return this;
}

bool is_live(const void* p) {
    return p && registry().contains(p);
}

std::size_t live_count() {
    return registry().size();
}

} // namespace plat
