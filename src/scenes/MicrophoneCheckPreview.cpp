/*
 * Opens the microphone check when its scene starts and loads the main scene once a result arrives.
 */
#include "src/scenes/MicrophoneCheckPreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/menustack/MenuManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"

namespace tovik {

void MicrophoneCheckPreview::Awake() {
    // Without a MainManager the orientation stays as it is.
    if (MainManager* main = MainManager::Instance()) {
        main->SetOrientation(engine::services::ScreenOrientation::LandscapeLeft);
    }
}

void MicrophoneCheckPreview::Start() {
    if (MainManager* main = MainManager::Instance()) {
        // Subscribed before the menu opens, so that no result is missed. The value is ignored:
        // passed or failed, the way leads home.
        main->OnPreflightResult.Subscribe(*this, [this](bool) {
            LoadingManager::LoadWithLoadingScene(std::string(GameConstants::MAIN_SCENE),
                                                 GetGameObject().GetScene().Name());
        });
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::SpeechRecognizer);
    }
}

}  // namespace tovik
