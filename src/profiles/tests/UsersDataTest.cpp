/*
 * Pins down how UsersData keeps its list of profiles and its current index. The tests cover
 * adding, reading the current profile with a bad index, removing, and choosing a profile by id.
 * Most start from ThreeProfiles, so the ids "a", "b" and "c" tell which record an index names.
 * Records are shared pointers, which lets a test tell the same record from an equal one.
 */
#include "src/profiles/UsersData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tovik {
namespace {

using Player = UsersData::Player;

Player Profile(std::string id) {
    auto player = std::make_shared<PlayerData>();
    player->SetUniqueId(std::move(id));
    return player;
}

// Three profiles "a", "b", "c", with `current` as the current index.
UsersData ThreeProfiles(int current) {
    UsersData users;
    users.AddPlayers({Profile("a"), Profile("b"), Profile("c")});
    users.SetCurrentPlayerIndex(current);
    return users;
}

TEST(UsersDataTest, AProfileIsListedOnceByIdentityOfTheRecord) {
    UsersData users;
    const Player a = Profile("a");
    // The second `a` is the same pointer and the third entry is null, so both are dropped. The
    // last has an equal id but is its own record, so two remain.
    users.AddPlayers({a, a, nullptr, Profile("a")});
    ASSERT_EQ(users.Players().size(), 2u) << "an equal but distinct record is another profile";
    EXPECT_EQ(users.Players()[0], a);
}

TEST(UsersDataTest, OutOfRangeOrWithoutProfilesTheCurrentOneIsAFreshDefault) {
    UsersData none;
    const Player fresh = none.GetCurrentPlayer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Language(), 10);
    EXPECT_TRUE(fresh->MusicOn());
    EXPECT_TRUE(fresh->AudioOn());
    EXPECT_FALSE(fresh->TextOn());
    EXPECT_EQ(fresh->Age(), 0.0f);
    EXPECT_EQ(fresh->GetScore(GameSkill::Rhyming), 0);
    EXPECT_EQ(*fresh, PlayerData());
    EXPECT_NE(none.GetCurrentPlayer(), fresh) << "each call gives another one";

    // Valid indexes are 0 to 2: 3 is the first one past the end, 17 is far past it and -1 lies
    // before the start.
    for (const int index : {3, 17, -1}) {
        const UsersData users = ThreeProfiles(index);
        const Player current = users.GetCurrentPlayer();
        EXPECT_EQ(current->UniqueId(), "") << "index " << index;
        // The default handed out is not added to the list.
        EXPECT_EQ(std::ranges::find(users.Players(), current), users.Players().end());
    }
    EXPECT_EQ(ThreeProfiles(2).GetCurrentPlayer()->UniqueId(), "c");
}

TEST(UsersDataTest, RemovingAProfileKeepsTheIndexWhileItStillPointsIntoTheList) {
    const struct {
        int current;
        int removed;
        int indexAfter;
        std::string currentAfter;
    } cases[] = {
        {2, 2, 0, "a"},  // the current one was the last: the first becomes current
        {1, 0, 1, "c"},  // one before the current: the same index now points to the next one
        {0, 2, 0, "a"},
        {1, 1, 1, "c"},
    };
    for (const auto& c : cases) {
        UsersData users = ThreeProfiles(c.current);
        // For {1, 0}, removing "a" leaves "b" and "c", so the unchanged index 1 names "c". For {2,
        // 2}, index 2 no longer fits a list of two and becomes 0.
        users.RemovePlayer(users.Players()[static_cast<std::size_t>(c.removed)]);
        EXPECT_EQ(users.Players().size(), 2u);
        EXPECT_EQ(users.CurrentPlayerIndex(), c.indexAfter) << c.current << " " << c.removed;
        EXPECT_EQ(users.GetCurrentPlayer()->UniqueId(), c.currentAfter);
    }
}

TEST(UsersDataTest, SetCurrentPlayerMatchesTheUniqueIdAsTextElseTakesTheFirst) {
    UsersData users = ThreeProfiles(0);
    users.SetCurrentPlayer(*Profile("c"));
    EXPECT_EQ(users.CurrentPlayerIndex(), 2) << "a different record with the same id";
    users.SetCurrentPlayer(*Profile("C"));
    EXPECT_EQ(users.CurrentPlayerIndex(), 0);

    UsersData none;
    // Starting from 4 shows that the 0 below comes from SetCurrentPlayer and not from a new
    // object's state.
    none.SetCurrentPlayerIndex(4);
    none.SetCurrentPlayer(*Profile("a"));
    EXPECT_EQ(none.CurrentPlayerIndex(), 0);
}

}  // namespace
}  // namespace tovik
