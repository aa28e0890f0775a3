/*
 * Opens and closes the side bar and leads from it to the profile form. Every change of state goes
 * through SetOpen, which keeps open_, the animator and the input blocking in step. The menu
 * manager's event closes the bar, so showing the profile form closes it too.
 */
#include "src/menus/UISideBar.h"

#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "src/menus/ProfileMenuData.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void UISideBar::Start() {
    if (_editProfileButton != nullptr) {
        _editProfileButton->OnClick.Subscribe(*this, [this] { HandleEditProfile(); });
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->OnMenuShown.Subscribe(*this, [this] { SetOpen(false); });
    }
    // open_ is false already, but the animator and the group have yet to be brought in line with
    // it.
    SetOpen(false);
}

void UISideBar::Toggle() {
    SetOpen(!open_);
}

void UISideBar::SetOpen(bool open) {
    open_ = open;
    if (_sideBarAnimator != nullptr) {
        _sideBarAnimator->SetBool("Show", open);
    }
    if (_group != nullptr) {
        _group->SetBlocksInput(open);
    }
}

void UISideBar::Update() {
    const MenuManager* menus = MenuManager::Instance();
    const BaseMenu* current = menus != nullptr ? menus->CurrentMenu() : nullptr;
    // No current menu counts as the home screen too; under any other menu the back press is left
    // untouched.
    if (current != nullptr && current->GetMenuType() != MenuType::Main) {
        return;
    }
    // Only on the home screen, where the main menu leaves the back key alone.
    if (auto* input = engine::input::InputSystem::Current();
        input != nullptr && input->ConsumeBack()) {
        Toggle();
    }
}

void UISideBar::HandleEditProfile() const {
    MenuManager* menus = MenuManager::Instance();
    if (menus == nullptr) {
        return;
    }
    // The form edits the current child; it works on a copy until the parent submits.
    const SaveGameManager* saves = SaveGameManager::Instance();
    auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    // The form is opened from the callback, not straight after this call. The player is captured
    // by value, so the record stays alive until then; without a child the form gets no data.
    menus->HideMenu([menus, player] {
        menus->ShowMenu(MenuType::ProfileCreation,
                        player != nullptr ? std::make_shared<ProfileMenuData>(player) : nullptr);
    });
}

}  // namespace tovik
