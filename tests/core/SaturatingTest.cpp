/*
 * Runs PSat's add, sub and mul through one table of function pointers.
 */
#include "core/Saturating.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Saturating, HeldAtTheEndsOfTheRange) {
    struct Case {
        std::int64_t (*op)(std::int64_t, std::int64_t);
        std::int64_t a, b, expected;
    };
    // The range has one more negative value than positive: 0 - kMin and kMin * -1 would both be
    // kMax + 1 and are held at kMax, while kMax + kMin is exactly -1.
    const Case cases[] = {
        {PSat::add, 2, 3, 5},        {PSat::add, kMax, 1, kMax}, {PSat::add, kMin, -1, kMin},
        {PSat::add, kMax, kMin, -1}, {PSat::sub, 2, 3, -1},      {PSat::sub, kMin, 1, kMin},
        {PSat::sub, kMax, -1, kMax}, {PSat::sub, 0, kMin, kMax}, {PSat::mul, 4, 3600, 14400},
        {PSat::mul, kMax, 2, kMax},  {PSat::mul, kMin, 2, kMin}, {PSat::mul, kMin, -1, kMax},
        {PSat::mul, -kMax, 3, kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.op(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

} // namespace
