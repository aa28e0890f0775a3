/*
 * Shows the current player's avatar and name, and hides itself while no player can be shown. Start
 * connects the side bar's button and subscribes Refresh to SaveGameManager's load and save events;
 * Refresh then reads the player anew from the manager.
 */
#include "src/menus/UITopBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Text.h"
#include "src/menus/UISideBar.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

std::string AvatarPictureOf(const std::string& avatarPath) {
    return avatarPath.empty() ? std::string("🙂") : avatarPath;
}

void UITopBar::Start() {
    if (_sideBarButton != nullptr && _sideBar != nullptr) {
        _sideBarButton->OnClick.Subscribe(*this, [this] { _sideBar->Toggle(); });
    }
    if (_canvas != nullptr) {
        _canvas->SetOpacity(0);
    }
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->OnDataLoaded.Subscribe(*this, [this] { Refresh(); });
        saves->OnDataSaved.Subscribe(*this, [this] { Refresh(); });
        // Players already in memory are shown at once, without waiting for the next load or save
        // event.
        if (!saves->UsersData().Players().empty()) {
            Refresh();
        }
    }
}

void UITopBar::Refresh() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    // A non-null player implies a non-null manager, so this order of tests keeps the dereference
    // of saves valid.
    const bool shown = player != nullptr && !saves->UsersData().Players().empty();
    if (_canvas != nullptr) {
        _canvas->SetOpacity(shown ? 1 : 0);
        // Input blocking follows visibility: a transparent bar does not block input.
        _canvas->SetBlocksInput(shown);
    }
    if (!shown) {
        return;
    }
    if (_playerAvatar != nullptr && _pictures != nullptr) {
        _playerAvatar->SetTexture(_pictures->Picture(AvatarPictureOf(player->AvatarPath())));
    }
    if (_playerName != nullptr) {
        // Typed by a parent: shown exactly as typed, never read as mark-up.
        _playerName->SetPlainText(player->Name());
    }
}

}  // namespace tovik
