#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "core/Random.h"

namespace qv {
namespace {

// A handful of draws made by the desktop build before the draw was our own code: a seeded game
// must draw exactly these on every platform.
TEST(Random, SeededDrawsAreFixed) {
    EngineRandom random(7);
    const int expected[] = {76, 95, 11, 90, 14, 5, 84, 90, 25, 72, 76, 60};
    for (int want : expected) EXPECT_EQ(random.random(0, 100), want);
    EXPECT_EQ(random.random(5, 5), 5);
    EXPECT_EQ(random.random(9, 3), 9);
}

#ifdef __GLIBCXX__
// The bounded draw against libstdc++'s uniform_int_distribution on the same stream: the same
// values and the same number of engine steps, including ranges where rejection is frequent.
TEST(Random, MatchesLibstdcxxDistribution) {
    constexpr std::int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const struct {
        std::int64_t lo, hi;
    } ranges[] = {{0, 1},
                  {0, 100},
                  {-50, 50},
                  {1, 6},
                  {INT_MIN, INT_MAX},
                  {0, INT_MAX},
                  {-1, 0},
                  {0, (1LL << 32)},
                  {0, kMax / 2 + 1},
                  {kMin / 2, kMax / 2 + 2},
                  {kMin, kMax},
                  {kMin, kMax - 1}};
    for (const auto& r : ranges) {
        std::mt19937_64 ours(42), theirs(42);
        std::uniform_int_distribution<std::int64_t> dist(r.lo, r.hi);
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t got = boundedDraw(ours, r.lo, r.hi);
            ASSERT_EQ(got, dist(theirs)) << "range [" << r.lo << ", " << r.hi << "] draw " << i;
            ASSERT_GE(got, r.lo);
            ASSERT_LE(got, r.hi);
        }
        EXPECT_EQ(ours(), theirs()) << "engines out of step for [" << r.lo << ", " << r.hi << "]";
    }
}
#endif

}  // namespace
}  // namespace qv
