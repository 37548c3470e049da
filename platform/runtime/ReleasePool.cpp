/*
 * Gives queued references back in batches until no release queues another.
 */
#include "platform/runtime/ReleasePool.h"

#include "platform/runtime/Ref.h"

namespace plat {

ReleasePool& ReleasePool::get() {
    static auto* pool = new ReleasePool();
    return *pool;
}

void ReleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // After both swaps objects_ owns the spare room, so destructors can add to it while the
        // loop walks the batch.
        batch.swap(spare_);
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
        batch.clear();
        if (batch.capacity() > spare_.capacity()) spare_.swap(batch);
    }
}

} // namespace plat
