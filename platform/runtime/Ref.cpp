/*
 * Routes the storage and liveness of shared objects to RefPool and their deferred releases to
 * ReleasePool.
 */
#include "platform/runtime/Ref.h"

#include "platform/runtime/RefPool.h"
#include "platform/runtime/ReleasePool.h"

namespace plat {

void* Ref::operator new(std::size_t size) {
    return RefPool::allocate(size);
}

void Ref::operator delete(void* p, std::size_t size) {
    RefPool::deallocate(p, size);
}

// The count stays as it is: the pool's later release uses up a reference the caller already holds.
Ref* Ref::autorelease() {
    ReleasePool::get().add(this);
    return this;
}

bool is_live(const void* p) {
    return RefPool::is_held(p);
}

std::size_t live_count() {
    return RefPool::held_count();
}

} // namespace plat
