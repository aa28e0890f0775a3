/*
 * Checks the bounds of Random's draws and how generators made by FromClock get their seeds: equal
 * ones repeat a sequence, different clock ticks must give different ones.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundAndRealDrawsStayInside) {
    Random random(7);
    std::set<int> seen;
    // Enough draws for each of the three allowed values to turn up; the fixed seed keeps the
    // outcome the same on each run.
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
    // Cleared before the check, because the fixed seed is shared by later FromClock calls, in
    // other tests too.
    Random::FixSeedForTests(std::nullopt);
    EXPECT_EQ(first, again);
}

// The first draws of a generator, enough to tell two seeds apart.
std::vector<int> FirstDraws(Random random) {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.Range(0, 1'000'000));
    }
    return draws;
}

TEST(RandomTest, GeneratorsSeededAtDifferentTicksOfTheClockDrawDifferently) {
    const auto tick = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::vector<int> first = FirstDraws(Random::FromClock());
    // Read after the first generator was seeded, so once this tick has passed, the second cannot
    // get the same one.
    const auto firstTick = tick();
    // Until the clock has moved on, however long a tick is: nothing here measures time.
    while (tick() == firstTick) {
        std::this_thread::yield();
    }
    EXPECT_NE(FirstDraws(Random::FromClock()), first)
        << "each launch must not deal the same shuffle";
}

}  // namespace
}  // namespace engine
