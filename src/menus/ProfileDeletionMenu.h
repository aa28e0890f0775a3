#pragma once

#include <memory>

#include "src/menustack/BaseMenu.h"

namespace tovik {

class PlayerData;

// Asks before a profile is deleted. Deleting empties the menu stack, so that no screen left
// under this one can bring the profile back, and leads to the selection list.
class ProfileDeletionMenu : public BaseMenu {
public:
    // Set by the scene builder.
    engine::ui::Button* _deleteButton = nullptr;

    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void AddEventListeners() override;

    void HandleDeletion();

private:
    std::shared_ptr<PlayerData> _childProfile;
};

}  // namespace tovik
