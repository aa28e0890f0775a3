/*
 * Exercises shuffling and swapping on small vectors. The fixture puts the random seed back after
 * each test, because the seed is held by engine::Random and not by the test that fixes it.
 */
#include "src/core/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tovik {
namespace {

class ListExtensionsTest : public ::testing::Test {
protected:
    ~ListExtensionsTest() override { engine::Random::FixSeedForTests(std::nullopt); }
};

TEST_F(ListExtensionsTest, ShufflingKeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> empty;
    std::vector<int> one{7};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    // Sorting takes the random order out again, so the comparison fails only when an element was
    // lost, doubled or changed.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ListExtensionsTest, ShufflesWithTheSameSeedGiveTheSamePermutationAndEveryOneCanCome) {
    engine::Random::FixSeedForTests(11);
    std::vector<char> first{'a', 'b', 'c'};
    std::vector<char> second = first;
    // The seed is fixed once for both calls, so equal results need each Shuffle to start from that
    // seed instead of continuing one sequence.
    ListExtensions::Shuffle(first);
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);

    std::set<std::vector<char>> seen;
    // Three letters have 3 * 2 * 1 = 6 orders. The seeds are fixed, so the set collected is the
    // same on each run.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random::FixSeedForTests(seed);
        std::vector<char> list{'a', 'b', 'c'};
        ListExtensions::Shuffle(list);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u) << "forward Fisher-Yates reaches every order of three";
}

TEST_F(ListExtensionsTest, SwapExchangesTwoPositions) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace tovik
