#pragma once

#include <deque>
#include <vector>

// The game's sources of random draws. The rules' stream is the C library's rand, seeded once
// by the game: every random choice that can change the board goes through next(). The effects'
// stream is a generator of its own: what the board's effects draw (shake sizes, rotations, coin
// paths, throws) goes through effect_next(), so it can never change the rules' draws, and the
// reverse. Both streams can be scripted by tests.
class RandomSource {
public:
    // ----- The rules' stream.
    // A non-negative draw, as rand() gives; a scripted value is returned first when queued.
    static int next();
    // next() taken modulo n; 0 when n is 0 or below, so no caller ever divides by zero.
    static int next_below(int n);
    // Seeds both streams with the same value.
    static void seed(unsigned value);

    // Tests: queue values that next() returns before falling back to rand().
    static void script(const std::vector<int>& values);
    static void clear_script();
    static bool is_scripted() { return !scripted().empty(); }
    // How many draws next() has given since the start (scripted ones included), for counting
    // the draws of a move.
    static unsigned long long draws() { return draw_count(); }

    // ----- The effects' stream.
    // A non-negative draw in the range of rand(); a scripted value first when queued.
    static int effect_next();
    // effect_next() modulo n, 0 when n is 0 or below.
    static int effect_next_below(int n);
    // A fraction in [0, 1) with four decimals: (effect_next() % 10000) / 10000.
    static float effect_fraction();
    // Seeds the effects' stream alone (tests, the simulator).
    static void seed_effects(unsigned value);

    static void script_effects(const std::vector<int>& values);
    static void clear_effects_script();
    static bool is_effects_scripted() { return !effects_scripted().empty(); }

private:
    static std::deque<int>& scripted();
    static std::deque<int>& effects_scripted();
    static unsigned long long& draw_count();
    // The first queued value, removed; false when the queue is empty.
    static bool take(std::deque<int>& queue, int& value);
    static int below(int draw, int n);
};
