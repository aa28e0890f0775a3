/*
 * Shows one tile per stored profile and makes the tapped one the current player. Each showing
 * destroys the old tiles and builds new ones from the users list, so additions and deletions
 * appear. `_profiles` holds the live tiles, and its size gives the next tile its position and
 * name.
 */
#include "src/menus/ProfileSelectionMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/menus/UIProfile.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void ProfileSelectionMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    LoadProfiles();
}

void ProfileSelectionMenu::LoadProfiles() {
    ClearProfiles();
    const SaveGameManager* saves = SaveGameManager::Instance();
    if (saves == nullptr || !_profileTemplate || _profileParent == nullptr) {
        return;
    }
    for (const auto& profile : saves->UsersData().Players()) {
        engine::GameObject& object = _profileTemplate->Instantiate(*_profileParent);
        auto* tile = object.GetComponent<UIProfile>();
        if (tile == nullptr) {
            // An object without a UIProfile is dropped before it is counted, so it leaves no gap
            // in the positions or the "ProfileN" names.
            Destroy(object);
            continue;
        }
        tile->SetPlayerData(profile);
        tile->OnProfileSelected.Subscribe(this, &ProfileSelectionMenu::HandleProfileSelected);
        // Tiles on their way out still sit among the children until the frame ends.
        object.SetSiblingIndex(_profiles.size());
        // Scripts reach a tile by its place in the list: "Profile1" is the first.
        object.SetName("Profile" + std::to_string(_profiles.size() + 1));
        _profiles.push_back(tile);
    }
}

void ProfileSelectionMenu::ClearProfiles() {
    for (UIProfile* tile : _profiles) {
        // The tile outlives this call until the frame ends, so it is unsubscribed first and can no
        // longer report a selection here.
        tile->OnProfileSelected.Unsubscribe(this, &ProfileSelectionMenu::HandleProfileSelected);
        Destroy(tile->GetGameObject());
    }
    _profiles.clear();
}

void ProfileSelectionMenu::HandleProfileSelected(const std::shared_ptr<PlayerData>& profile) {
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        // The choice is made before saving, so that the save includes it, and before the main menu
        // opens, so that the menu finds the new player in place.
        saves->UsersData().SetCurrentPlayer(*profile);
        saves->SaveData();
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::Main);
    }
}

}  // namespace tovik
