/*
 * Draws whole numbers from one generator shared by all callers, built on first use.
 */
#include "platform/runtime/Random.h"

#include <random>

namespace plat {
namespace {

std::mt19937& engine() {
    static std::mt19937 generator(Random::kDefaultSeed);
    return generator;
}

} // namespace

int Random::next_in(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits, so the full int range gives 2^32 instead of overflowing. For 3 to 7 the
    // span is 5 and the remainder 0 to 4.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(engine()() % span));
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

} // namespace plat
