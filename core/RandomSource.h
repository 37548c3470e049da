#pragma once

#include <deque>
#include <vector>

// The game's one source of random draws: the C library's rand, seeded once by the game.
// Every random choice of the game goes through next(), so tests can script the values.
class RandomSource {
public:
    // A non-negative draw, as rand() gives; a scripted value is returned first when queued.
    static int next();
    // next() taken modulo n; 0 when n is 0 or below, so no caller ever divides by zero.
    static int next_below(int n);
    static void seed(unsigned value);

    // Tests: queue values that next() returns before falling back to rand().
    static void script(const std::vector<int>& values);
    static void clear_script();
    static bool is_scripted() { return !scripted().empty(); }

private:
    static std::deque<int>& scripted();
};
