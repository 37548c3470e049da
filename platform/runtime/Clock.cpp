/*
 * Moves virtual time on by frame lengths and rounds it to whole seconds.
 */
#include "platform/runtime/Clock.h"

#include <cmath>

namespace plat {

std::int64_t Clock::whole_seconds() const {
    // Floor rounds down before 1970 too: -0.5 gives -1, where a bare cast would give 0.
    return static_cast<std::int64_t>(std::floor(wall_seconds()));
}

void Clock::set_epoch(double wall_seconds) {
    epoch_ = wall_seconds;
    elapsed_ = 0;
    last_delta_ = 0;
}

void Clock::advance(double dt) {
    // The negated test also turns away NaN, which would otherwise spoil the elapsed time for good.
    if (!(dt > 0)) return;
    elapsed_ += dt;
    last_delta_ = dt;
}

} // namespace plat
