/*
 * Reacts to three things: profiles loaded, profiles saved and the active scene changed. Start
 * subscribes to them and then asks for the first load. Arriving in the main scene, or loading data
 * while in it, sets portrait and picks the first menu. In these cases, and after a save,
 * RefreshGame passes the current profile's settings to the sound and localization services and
 * raises OnSettingsApplied. The services are looked up at each use and may be absent.
 */
#include "src/root/MainManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Localization.h"
#include "src/audio/SoundManager.h"
#include "src/enums/EnumText.h"
#include "src/enums/Gender.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/GameConstants.h"

namespace tovik {
namespace {

using engine::services::ScreenOrientation;

// The profile stores its language as a plain number. One that has no name in the enum falls back
// to English, so the result is not empty for an unknown value.
std::string_view LanguageName(int language) {
    const std::string_view name = EnumName(static_cast<SystemLanguage>(language));
    return name.empty() ? EnumName(SystemLanguage::English) : name;
}

}  // namespace

void MainManager::Awake() {
    // A later copy fails to claim the instance and must not be kept across scene loads beside the
    // first.
    if (!ClaimInstance()) {
        return;
    }
    GetEngine().Scenes().SurviveSceneLoads(GetGameObject());
}

void MainManager::Start() {
    SaveGameManager* saves = SaveGameManager::Instance();
    if (saves != nullptr) {
        saves->OnDataLoaded.Subscribe(*this, [this] { HandleDataLoaded(); });
        saves->OnDataSaved.Subscribe(*this, [this] { HandleDataSaved(); });
    }
    GetEngine().Scenes().OnActiveSceneChanged.Subscribe(
        *this, [this](const std::string& previous, const std::string& current) {
            HandleSceneChanged(previous, current);
        });
    // Loading comes after the subscriptions, so that OnDataLoaded is heard even if it is raised
    // during this call.
    if (saves != nullptr) {
        saves->LoadData();
    }
}

void MainManager::SetLevelData(const std::shared_ptr<const LevelData>& levelData) {
    OnLevelSelected.Raise(levelData);
}

void MainManager::SetBookData(const std::shared_ptr<const BookData>& bookData) {
    OnBookSelected.Raise(bookData);
}

void MainManager::SetPreflightResult(bool isSuccess) {
    OnPreflightResult.Raise(isSuccess);
}

void MainManager::SetOrientation(ScreenOrientation orientation) {
    auto* screen = engine::services::Screen::Current();
    if (screen == nullptr) {
        return;
    }
    screen->SetOrientation(orientation);
    bool landscape = false;
    bool portrait = false;
    switch (orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            portrait = true;
            break;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            landscape = true;
            break;
        case ScreenOrientation::AutoRotation:
            landscape = portrait = true;
            break;
        default:
            // The screen has already been given the orientation above. Only the four permissions
            // keep their earlier values.
            return;
    }
    screen->SetAutorotateToLandscapeLeft(landscape);
    screen->SetAutorotateToLandscapeRight(landscape);
    screen->SetAutorotateToPortrait(portrait);
    screen->SetAutorotateToPortraitUpsideDown(portrait);
}

void MainManager::HandleDataLoaded() {
    // The menus exist for the main scene only, while the settings below apply in whichever scene
    // the data arrives.
    if (IsActiveSceneMain()) {
        SetupMainScene();
    }
    RefreshGame(true);
}

void MainManager::HandleDataSaved() {
    RefreshGame(false);
}

void MainManager::HandleSceneChanged(const std::string& /*previous*/, const std::string& current) {
    // A pause menu that went with its scene without being hidden must not leave the next scene
    // standing still.
    GetEngine().Clock().SetTimeScale(1);
    if (current != GameConstants::MAIN_SCENE) {
        return;
    }
    SetupMainScene();
    RefreshGame(true);
}

bool MainManager::IsActiveSceneMain() const {
    const engine::Scene* active = GetEngine().Scenes().ActiveScene();
    return active != nullptr && active->Name() == GameConstants::MAIN_SCENE;
}

void MainManager::SetupMainScene() {
    SetOrientation(ScreenOrientation::Portrait);
    MenuManager* menus = MenuManager::Instance();
    const SaveGameManager* saves = SaveGameManager::Instance();
    // The orientation is set before this check, so the main scene turns to portrait even without
    // menus or saves.
    if (menus == nullptr || saves == nullptr) {
        return;
    }
    if (!saves->UsersData().Players().empty()) {
        menus->ShowMenu(MenuType::Main);
        return;
    }
    // With no profile yet, ProfileCreation goes on the stack before ProfileInfo is shown.
    menus->StackMenu(MenuType::ProfileCreation);
    menus->ShowMenu(MenuType::ProfileInfo);
}

void MainManager::RefreshGame(bool stopSounds) {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    SoundManager* sounds = SoundManager::Instance();
    // Without a current profile the volumes and the language stay as they were, but the sounds can
    // still be stopped and the event is still raised.
    if (player != nullptr && sounds != nullptr) {
        sounds->SetMusicVolume(player->MusicOn());
        sounds->SetSFXVolume(player->AudioOn());
    }
    if (auto* localization = engine::services::Localization::Current();
        player != nullptr && localization != nullptr) {
        localization->SetCurrentLanguage(LanguageName(player->Language()));
    }
    if (stopSounds && sounds != nullptr) {
        sounds->StopMusic();
        sounds->StopVoiceOver();
    }
    // Raised last, so that listeners find the new volumes and language already in place.
    OnSettingsApplied.Raise();
}

}  // namespace tovik
