/*
 * Serves two separate streams by the same path: a queued scripted value goes first, and the
 * stream's generator is used once its queue is empty. Queues, engine and counter are
 * function-local statics, built on first use and shared by all callers. Only next() moves the
 * counter.
 */
#include "core/RandomSource.h"

#include <cstdlib>
#include <random>

namespace {

// The effects' generator; its draws are cut to the non-negative range of an int.
std::mt19937& effects_engine() {
    static std::mt19937 engine(1);
    return engine;
}

} // namespace

std::deque<int>& RandomSource::scripted() {
    static std::deque<int> values;
    return values;
}

std::deque<int>& RandomSource::effects_scripted() {
    static std::deque<int> values;
    return values;
}

bool RandomSource::take(std::deque<int>& queue, int& value) {
    if (queue.empty()) return false;
    value = queue.front();
    queue.pop_front();
    return true;
}

int RandomSource::below(int draw, int n) {
    if (n <= 0) return 0;
    // The remainder takes the sign of the draw, and a scripted draw may be negative: -7 with n = 5
    // gives -2, which becomes 3.
    const int r = draw % n;
    return r < 0 ? r + n : r;
}

unsigned long long& RandomSource::draw_count() {
    static unsigned long long count = 0;
    return count;
}

int RandomSource::next() {
    ++draw_count();
    int value = 0;
    return take(scripted(), value) ? value : std::rand();
}

int RandomSource::next_below(int n) {
    // Returning before next() means an empty range uses up no scripted value and leaves the count
    // alone.
    return n <= 0 ? 0 : below(next(), n);
}

void RandomSource::seed(unsigned value) {
    // Queued values and the draw count survive reseeding.
    std::srand(value);
    seed_effects(value);
}

void RandomSource::script(const std::vector<int>& values) {
    scripted().insert(scripted().end(), values.begin(), values.end());
}

void RandomSource::clear_script() {
    scripted().clear();
}

int RandomSource::effect_next() {
    int value = 0;
    if (take(effects_scripted(), value)) return value;
    // The engine gives 32 bits; dropping the lowest leaves 31, which fit a non-negative int.
    return static_cast<int>(effects_engine()() >> 1);
}

int RandomSource::effect_next_below(int n) {
    return n <= 0 ? 0 : below(effect_next(), n);
}

float RandomSource::effect_fraction() {
    return static_cast<float>(effect_next_below(10000)) / 10000.0f;
}

void RandomSource::seed_effects(unsigned value) {
    effects_engine().seed(value);
}

void RandomSource::script_effects(const std::vector<int>& values) {
    effects_scripted().insert(effects_scripted().end(), values.begin(), values.end());
}

void RandomSource::clear_effects_script() {
    effects_scripted().clear();
}
