#pragma once

#include <cstdint>

namespace plat {

// The platform's own random helper, for the few draws the app wants from the engine rather
// than from its own sequence. It never touches the C library's rand: its generator is its own,
// starts from a fixed seed and can be seeded again (tests, the host).
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489;

    // A whole number from low to high, both included; low when high is below it.
    static int next_in(int low, int high);
    static void seed(std::uint32_t value);
};

} // namespace plat
