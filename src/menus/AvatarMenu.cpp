/*
 * Puts the chosen picture into the profile that SetData was handed, which is shared with the
 * caller and changed in place. SetData has to come before Show, because Show looks at the profile
 * to set _isEditing, and a later tap on a picture uses that to decide whether to save.
 */
#include "src/menus/AvatarMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/content/DataManager.h"
#include "src/menus/ProfileMenuData.h"
#include "src/menus/ProfileUsers.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void AvatarMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    const auto holder = std::dynamic_pointer_cast<const ProfileMenuData>(data);
    // Null or another kind of asset leaves no profile, and a tap on a picture then does nothing.
    _childProfile = holder != nullptr ? holder->Player() : nullptr;
    _isDraft = holder != nullptr && holder->IsDraft();
}

void AvatarMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    if (_headerText != nullptr) {
        _headerText->SetActive(!HasAnyProfile());
    }
    // Decided on opening, because once a picture is chosen the path is no longer empty and a new
    // profile would look like an edited one.
    _isEditing = _childProfile != nullptr && !_childProfile->AvatarPath().empty();
}

void AvatarMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    for (const AvatarButton& choice : _avatarButtons) {
        if (choice.button != nullptr) {
            // The handler keeps its own copy of the picture's name, so it does not depend on the
            // list entry later.
            choice.button->OnClick.Subscribe(
                *this, [this, picture = choice.picture] { OnAvatarConfirmation(picture); });
        }
    }
}

void AvatarMenu::OnAvatarConfirmation(const std::string& picture) {
    if (_childProfile == nullptr) {
        return;
    }
    const DataManager* data = DataManager::Instance();
    const auto avatar = data != nullptr ? data->GetAvatarForSprite(picture) : nullptr;
    // Checked before anything is changed. The early return also skips OnBack, so the menu stays
    // open for another choice.
    if (avatar == nullptr) {
        engine::Log("AvatarMenu: no avatar record for the picture " + picture);
        return;
    }
    _childProfile->SetAvatarPath(avatar->SpritePath());
    if (!_isDraft) {
        if (SaveGameManager* saves = SaveGameManager::Instance()) {
            saves->UsersData().AddPlayer(_childProfile);
            saves->UsersData().SetCurrentPlayer(*_childProfile);
            // When a picture is replaced, the users list is updated but SaveData is not called
            // here.
            if (!_isEditing) {
                saves->SaveData();
            }
        }
    }
    OnBack.Raise();
}

}  // namespace tovik
