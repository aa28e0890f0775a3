/*
 * Holds shared profiles in insertion order beside an index that is stored unchecked and tested
 * against the list when read. Lookup by unique id sets that index, while adding and removing
 * compare the pointers themselves.
 */
#include "src/profiles/UsersData.h"

#include <algorithm>

namespace tovik {

void UsersData::AddPlayer(Player player) {
    if (player != nullptr && std::ranges::find(_players, player) == _players.end()) {
        _players.push_back(std::move(player));
    }
}

void UsersData::AddPlayers(const std::vector<Player>& players) {
    for (const Player& player : players) {
        AddPlayer(player);
    }
}

void UsersData::RemovePlayer(const Player& player) {
    std::erase(_players, player);
    // The cast turns a negative index into a huge one, so it is reset as well, as is the index of
    // an emptied list.
    if (static_cast<std::size_t>(_currentPlayerIndex) >= _players.size()) {
        _currentPlayerIndex = 0;
    }
}

UsersData::Player UsersData::GetCurrentPlayer() const {
    if (_currentPlayerIndex >= 0 &&
        static_cast<std::size_t>(_currentPlayerIndex) < _players.size()) {
        return _players[static_cast<std::size_t>(_currentPlayerIndex)];
    }
    return std::make_shared<PlayerData>();
}

void UsersData::SetCurrentPlayer(const PlayerData& player) {
    const auto found = std::ranges::find(_players, player.UniqueId(), &PlayerData::UniqueId);
    _currentPlayerIndex = found == _players.end() ? 0 : static_cast<int>(found - _players.begin());
}

}  // namespace tovik
