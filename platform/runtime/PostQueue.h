#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace plat {

// Calls handed to the engine thread from any thread, run at the start of the next step. The
// only lock in the system. Calls posted while the queue drains run in the step after.
class PostQueue {
public:
    void post(std::function<void()> call);
    void drain();
    std::size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

} // namespace plat
