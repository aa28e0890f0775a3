/*
 * Deletes the profile it was handed as menu data and then leads to the profile selection. The
 * selection is shown from HideMenu's callback, which captures only the manager and not this menu.
 */
#include "src/menus/ProfileDeletionMenu.h"

#include "src/menus/ProfileMenuData.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void ProfileDeletionMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    _childProfile = ProfileOf(data);
}

void ProfileDeletionMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_deleteButton != nullptr) {
        _deleteButton->OnClick.Subscribe(*this, [this] { HandleDeletion(); });
    }
}

void ProfileDeletionMenu::HandleDeletion() {
    if (_childProfile == nullptr) {
        return;
    }
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->DeletePlayer(_childProfile);
    }
    // Letting go of the profile makes a second click stop at the null check above, so one profile
    // is not deleted twice.
    _childProfile.reset();
    MenuManager* menus = MenuManager::Instance();
    if (menus == nullptr) {
        return;
    }
    menus->ClearStack();
    menus->HideMenu([menus] { menus->ShowMenu(MenuType::ProfileSelection); });
}

}  // namespace tovik
