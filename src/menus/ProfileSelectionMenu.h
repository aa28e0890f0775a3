#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Template.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

class PlayerData;
class UIProfile;

// The list a parent chooses the playing child from: one tile per profile, in the users list's
// order, made afresh at every showing. Choosing saves at once, so the choice survives a restart.
class ProfileSelectionMenu : public BaseMenu {
public:
    // Set by the scene builder; the template's root carries a UIProfile.
    std::optional<engine::Template> _profileTemplate;
    engine::GameObject* _profileParent = nullptr;

    void Show(std::function<void()> onComplete) override;

    const std::vector<UIProfile*>& Profiles() const { return _profiles; }

private:
    void LoadProfiles();
    void ClearProfiles();
    void HandleProfileSelected(const std::shared_ptr<PlayerData>& profile);

    std::vector<UIProfile*> _profiles;
};

}  // namespace tovik
