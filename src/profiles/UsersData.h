#pragma once

#include <memory>
#include <vector>

#include "src/profiles/PlayerData.h"

namespace tovik {

// Every profile of the device, in the order they were added, and which one is current.
// Profiles are told apart by identity of the record, not by their contents.
class UsersData {
public:
    using Player = std::shared_ptr<PlayerData>;

    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    void SetCurrentPlayerIndex(int index) { _currentPlayerIndex = index; }

    const std::vector<Player>& Players() const { return _players; }
    // Appends `player` unless it is null or already in the list.
    void AddPlayer(Player player);
    void AddPlayers(const std::vector<Player>& players);
    // The current index falls back to the first profile when it no longer points into the list.
    void RemovePlayer(const Player& player);

    // Never null: out of range, a new default profile that belongs to no list, so whatever is
    // done to it is lost.
    Player GetCurrentPlayer() const;
    // The profile with the same unique id becomes current; with none, the first one.
    void SetCurrentPlayer(const PlayerData& player);

private:
    int _currentPlayerIndex = 0;
    std::vector<Player> _players;
};

}  // namespace tovik
