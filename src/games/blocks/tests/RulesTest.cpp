/*
 * Checks the rules for blocks and picture options as plain functions, without a scene. The first
 * two tests belong together: the blocks for n pictures are the block rounds from 1 to n. The other
 * two check how pictures are dealt to options, by many seeds and by levels with too few words.
 */
#include "src/games/blocks/BlockRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tovik {
namespace {

// Starts at round 0 to show that it makes no block.
TEST(BlockRulesTest, BlocksFallInRoundsOneThreeFiveAndThenEveryEvenRound) {
    std::vector<int> rounds;
    for (int round = 0; round <= 12; ++round) {
        if (RoundMakesBlock(round)) {
            rounds.push_back(round);
        }
    }
    EXPECT_EQ(rounds, (std::vector<int>{1, 3, 5, 6, 8, 10, 12}));
}

// Six pictures cover rounds 1, 3, 5 and 6, so four blocks; a seventh adds none, as round 7 makes
// no block.
TEST(BlockRulesTest, ALevelMakesOneBlockPerBlockRoundOfItsPictures) {
    const struct {
        int pictures;
        int blocks;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {10, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(BlocksForPictures(c.pictures), c.blocks) << c.pictures << " pictures";
    }
}

TEST(BlockRulesTest, OverManySeedsTheTargetShowsOnceAtItsOptionAndNoWordTwice) {
    using enum SoundName;
    // Two entries share a word: they count as one picture.
    const std::vector<SoundName> pictures = {VO_VOCABULARY_CAT, VO_VOCABULARY_DOG,
                                             VO_VOCABULARY_COW, VO_VOCABULARY_DOG,
                                             VO_VOCABULARY_PIG, VO_VOCABULARY_DUCK};
    std::set<std::size_t> seenAtOtherOptions;
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        engine::Random random(seed);
        // Seed 10 puts entry 10 % 6 = 4 at option 10 % 3 = 1.
        const std::size_t target = seed % pictures.size();
        const std::size_t targetOption = seed % 3;
        const auto assigned = AssignOptions(pictures, target, targetOption, 3, random);
        ASSERT_EQ(assigned.size(), 3u);
        std::vector<SoundName> shown;
        for (std::size_t option = 0; option < assigned.size(); ++option) {
            ASSERT_TRUE(assigned[option].has_value()) << "seed " << seed;
            shown.push_back(pictures[*assigned[option]]);
            if (option != targetOption) {
                // Collects entries, not words, so both entries for the dog must turn up to reach
                // six.
                seenAtOtherOptions.insert(*assigned[option]);
            }
        }
        EXPECT_EQ(*assigned[targetOption], target) << "seed " << seed;
        std::vector<SoundName> distinct = shown;
        std::sort(distinct.begin(), distinct.end());
        // std::unique finds only neighbouring duplicates, hence the sort; it returns the end when
        // there are none.
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end())
            << "a word twice, seed " << seed;
    }
    EXPECT_EQ(seenAtOtherOptions.size(), pictures.size()) << "every entry gets drawn";
}

// Three options are asked for, but the number filled is limited by the distinct words: three
// entries for the cat fill one.
TEST(BlockRulesTest, ALevelWithTooFewWordsLeavesOptionsEmptyInsteadOfDrawingForEver) {
    using enum SoundName;
    engine::Random random(7);
    const struct {
        std::vector<SoundName> pictures;
        std::size_t filled;
    } cases[] = {
        {{VO_VOCABULARY_CAT}, 1},
        {{VO_VOCABULARY_CAT, VO_VOCABULARY_CAT, VO_VOCABULARY_CAT}, 1},
        {{VO_VOCABULARY_CAT, VO_VOCABULARY_DOG}, 2},
    };
    for (const auto& c : cases) {
        const auto assigned = AssignOptions(c.pictures, 0, 2, 3, random);
        const auto filled = static_cast<std::size_t>(
            std::count_if(assigned.begin(), assigned.end(), [](const auto& a) { return a; }));
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(assigned[2], 0u) << "the target is always shown, even on the last option";
    }
}

}  // namespace
}  // namespace tovik
