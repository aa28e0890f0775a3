#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundAndRealDrawsStayInside) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(2, 5));
        const float real = random.Range(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        ASSERT_LE(real, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(random.Range(3, 3), 3) << "an empty range gives its lower bound";
}

TEST(RandomTest, AFixedSeedMakesClockSeededGeneratorsRepeat) {
    Random::FixSeedForTests(42);
    const int first = Random::FromClock().Range(0, 1'000'000);
    const int again = Random::FromClock().Range(0, 1'000'000);
    Random::FixSeedForTests(std::nullopt);
    EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace engine
