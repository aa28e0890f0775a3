/*
 * Stops the game clock while the pause menu is up and leads back to the main scene. Show and Hide
 * let the base menu act first and then set the time scale; HandleHome, reached through the home
 * button once the listeners are added, restores the clock, closes the menu, cuts speech and starts
 * the load.
 */
#include "src/games/common/PauseMenu.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "src/audio/SoundManager.h"
#include "src/games/common/GameManagerBase.h"
#include "src/menustack/MenuManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"

namespace tovik {

void PauseMenu::Wire(const Parts& parts) {
    _backButton = parts.backButton;
    _homeButton = parts.homeButton;
    CheckWired("PauseMenu");
}

std::vector<std::string_view> PauseMenu::MissingReferences() const {
    return Unset(
        {{"_animator", _animator}, {"_backButton", _backButton}, {"_homeButton", _homeButton}});
}

void PauseMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    GetEngine().Clock().SetTimeScale(0);
}

void PauseMenu::Hide(std::function<void()> onComplete) {
    BaseMenu::Hide(std::move(onComplete));
    // Sets the scale to 1, not to what it was before Show, so another speed set earlier is not
    // brought back.
    GetEngine().Clock().SetTimeScale(1);
}

void PauseMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_homeButton != nullptr) {
        _homeButton->OnClick.Subscribe(*this, [this] { HandleHome(); });
    }
}

void PauseMenu::HandleHome() {
    // The scene being left must hear nothing more, and the loading sequence's waits need the
    // clock running.
    GetEngine().Clock().SetTimeScale(1);
    if (MenuManager* menus = MenuManager::Instance()) {
        // Nothing waits for the closing: the callback is empty and the load is requested in this
        // same call.
        menus->HideMenu({});
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopVoiceOver();
    }
    LoadingManager::LoadWithLoadingScene(std::string(GameConstants::MAIN_SCENE),
                                         GameManagerBase::SceneName());
}

}  // namespace tovik
