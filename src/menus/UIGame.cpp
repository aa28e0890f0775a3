/*
 * Runs the bar of a game scene: it shows the child's avatar once the save data is there and opens
 * the pause menu by button or back key. Wire hands over the parts before Start uses them. Start
 * either shows the avatar at once or waits for the load event, while Update watches the back key
 * in every frame.
 */
#include "src/menus/UIGame.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "src/menus/UITopBar.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void UIGame::Wire(const Parts& parts) {
    _playerAvatar = parts.playerAvatar;
    _pauseButton = parts.pauseButton;
    _pictures = parts.pictures;
    // Comes last because MissingReferences reads the three fields assigned above.
    CheckWired("UIGame");
}

std::vector<std::string_view> UIGame::MissingReferences() const {
    return Unset({{"_playerAvatar", _playerAvatar},
                  {"_pauseButton", _pauseButton},
                  {"_pictures", _pictures}});
}

void UIGame::Start() {
    if (_pauseButton != nullptr) {
        _pauseButton->OnClick.Subscribe(*this, [] { Pause(); });
    }
    SaveGameManager* saves = SaveGameManager::Instance();
    if (saves == nullptr) {
        return;
    }
    // The load may be over before this scene starts, and waiting for the event would then leave
    // the avatar unset.
    if (saves->IsLoaded()) {
        ShowAvatar();
    } else {
        dataLoaded_ = saves->OnDataLoaded.Subscribe(*this, [this] {
            ShowAvatar();
            // One load is enough: the handler removes itself by the id that Subscribe returned.
            SaveGameManager::Instance()->OnDataLoaded.Unsubscribe(dataLoaded_);
        });
    }
}

void UIGame::ShowAvatar() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    if (player != nullptr && _playerAvatar != nullptr && _pictures != nullptr) {
        _playerAvatar->SetTexture(_pictures->Picture(AvatarPictureOf(player->AvatarPath())));
    }
}

void UIGame::Update() {
    const MenuManager* menus = MenuManager::Instance();
    const BaseMenu* current = menus != nullptr ? menus->CurrentMenu() : nullptr;
    // Paused already, or in the microphone check, which holds the game until it reports.
    if (current != nullptr && (current->GetMenuType() == MenuType::Pause ||
                               current->GetMenuType() == MenuType::SpeechRecognizer)) {
        // Leaves before ConsumeBack is called, so this bar does not take a back press meant for
        // the open menu.
        return;
    }
    if (auto* input = engine::input::InputSystem::Current();
        input != nullptr && input->ConsumeBack()) {
        Pause();
    }
}

void UIGame::Pause() {
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::Pause);
    }
}

}  // namespace tovik
