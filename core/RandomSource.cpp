#include "core/RandomSource.h"

#include <cstdlib>

std::deque<int>& RandomSource::scripted() {
    static std::deque<int> values;
    return values;
}

int RandomSource::next() {
    auto& queue = scripted();
    if (queue.empty()) return std::rand();
    int value = queue.front();
    queue.pop_front();
    return value;
}

int RandomSource::next_below(int n) {
    if (n <= 0) return 0;
    int r = next() % n;
    return r < 0 ? r + n : r;
}

void RandomSource::seed(unsigned value) {
    std::srand(value);
}

void RandomSource::script(const std::vector<int>& values) {
    scripted().insert(scripted().end(), values.begin(), values.end());
}

void RandomSource::clear_script() {
    scripted().clear();
}
