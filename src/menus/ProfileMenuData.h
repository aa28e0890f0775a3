#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Asset.h"
#include "src/profiles/PlayerData.h"

namespace tovik {

// Carries a profile to a profile screen as menu data, which must be an asset. The profile is
// shared, not copied: the screens act on the record the users list holds.
//
// A draft is the profile form's working copy of a profile being edited: the avatar picker only
// changes its picture and goes back, and the form later stores it, once it validates, into the
// real profile.
class ProfileMenuData : public engine::assets::Asset {
public:
    explicit ProfileMenuData(std::shared_ptr<PlayerData> player, bool isDraft = false)
        : player_(std::move(player)), isDraft_(isDraft) {}

    const std::shared_ptr<PlayerData>& Player() const { return player_; }
    bool IsDraft() const { return isDraft_; }

private:
    std::shared_ptr<PlayerData> player_;
    bool isDraft_;
};

// The profile `data` carries, or null when it carries none.
inline std::shared_ptr<PlayerData> ProfileOf(
    const std::shared_ptr<const engine::assets::Asset>& data) {
    const auto holder = std::dynamic_pointer_cast<const ProfileMenuData>(data);
    return holder != nullptr ? holder->Player() : nullptr;
}

}  // namespace tovik
