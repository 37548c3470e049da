#pragma once

#include <cstdint>
#include <ctime>

namespace bench {

// The thread's CPU time in nanoseconds: on a shared machine it leaves out the time other
// programs hold the core.
inline std::int64_t cpu_nanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace bench
