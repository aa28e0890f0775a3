/*
 * Turns a click into a scene load; the handler reads `_gameData` at the click, not in Awake, so
 * the game may be set later, and without one a click does nothing.
 */
#include "src/menus/OpenGameButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "src/content/GameData.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"

namespace tovik {

void OpenGameButton::Awake() {
    if (_openGameButton != nullptr) {
        _openGameButton->OnClick.Subscribe(*this, [this] { HandleClick(); });
    }
}

void OpenGameButton::HandleClick() const {
    if (_gameData != nullptr) {
        LoadingManager::LoadWithLoadingScene(_gameData->Scene(),
                                             std::string(GameConstants::MAIN_SCENE));
    }
}

}  // namespace tovik
