/*
 * Looks up the save manager and its users list afresh on each call, so no answer here can go
 * stale.
 */
#include "src/menus/ProfileUsers.h"

#include <algorithm>

#include "src/profiles/SaveGameManager.h"

namespace tovik {

bool HasAnyProfile() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    return saves != nullptr && !saves->UsersData().Players().empty();
}

bool IsListedProfile(const PlayerData& player) {
    const SaveGameManager* saves = SaveGameManager::Instance();
    if (saves == nullptr) {
        return true;
    }
    const auto& players = saves->UsersData().Players();
    // Compares addresses, not contents: a copy of a listed profile does not count as listed.
    return std::any_of(players.begin(), players.end(),
                       [&player](const auto& listed) { return listed.get() == &player; });
}

}  // namespace tovik
