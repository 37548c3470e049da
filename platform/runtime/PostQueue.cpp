/*
 * Calls arrive from other threads and run on the draining one. The mutex covers just the append or
 * swap, so a running call can post again without deadlock.
 */
#include "platform/runtime/PostQueue.h"

namespace plat {

void PostQueue::post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void PostQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(calls_);
    }
    for (auto& call : batch)
        call();
}

std::size_t PostQueue::size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

void PostQueue::clear() {
    // Declared before the lock and so destroyed after it: destructors of captured objects run with
    // the mutex free.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(calls_);
}

} // namespace plat
