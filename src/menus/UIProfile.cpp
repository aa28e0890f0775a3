/*
 * Shows one profile and reports a tap on it. The handler hooked in Awake reads _playerData when
 * tapped, so the profile may be set later or replaced.
 */
#include "src/menus/UIProfile.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Text.h"
#include "src/profiles/PlayerData.h"

namespace tovik {

void UIProfile::Awake() {
    if (_selectionButton != nullptr) {
        _selectionButton->OnClick.Subscribe(*this, [this] {
            // Listeners are thus never handed a null profile.
            if (_playerData != nullptr) {
                OnProfileSelected.Raise(_playerData);
            }
        });
    }
}

void UIProfile::SetPlayerData(std::shared_ptr<PlayerData> player) {
    _playerData = std::move(player);
    if (_playerData == nullptr) {
        return;
    }
    // An empty avatar path leaves the present picture in place.
    if (_profileImage != nullptr && _pictures != nullptr && !_playerData->AvatarPath().empty()) {
        _profileImage->SetTexture(_pictures->Picture(_playerData->AvatarPath()));
    }
    if (_profileName != nullptr) {
        _profileName->SetPlainText(_playerData->Name());
    }
}

}  // namespace tovik
