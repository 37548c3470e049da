#pragma once

#include <cstdint>

namespace plat {

// The one virtual clock of the system. The wall clock and the engine's frame time advance
// together, and only when the loop steps; nothing reads the host's real time. Tests choose the
// epoch.
class Clock {
public:
    // 2023-11-14 22:13:20 UTC.
    static constexpr double kDefaultEpoch = 1'700'000'000.0;

    // Wall time in seconds since 1970, with fractions.
    double wall_seconds() const { return epoch_ + elapsed_; }
    // Whole seconds since 1970 (what time() answers).
    std::int64_t whole_seconds() const;
    // Time since the clock was set, and the length of the last frame.
    double elapsed() const { return elapsed_; }
    double last_delta() const { return last_delta_; }

    void set_epoch(double wall_seconds);
    void advance(double dt);
    void reset() { set_epoch(kDefaultEpoch); }

private:
    double epoch_ = kDefaultEpoch;
    double elapsed_ = 0;
    double last_delta_ = 0;
};

} // namespace plat
