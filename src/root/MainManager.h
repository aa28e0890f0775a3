#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/services/Screen.h"

namespace tovik {

class LevelData;
class BookData;

// The application's root: it lives from the first frame to the last, loads the profiles, shows
// the first menu, applies the current profile's sound and language settings, fixes the screen
// orientation, and relays one-shot results from the main scene's menus to the running game.
class MainManager : public engine::Component, public engine::SingleInstance<MainManager> {
public:
    engine::Event<bool> OnPreflightResult;
    engine::Event<const std::shared_ptr<const LevelData>&> OnLevelSelected;
    engine::Event<const std::shared_ptr<const BookData>&> OnBookSelected;
    // After the current profile's settings were applied, for the services that follow them
    // and live above this root.
    engine::Event<> OnSettingsApplied;

    // Each raises its event; with nobody listening the result is dropped.
    void SetLevelData(const std::shared_ptr<const LevelData>& levelData);
    void SetBookData(const std::shared_ptr<const BookData>& bookData);
    void SetPreflightResult(bool isSuccess);

    // Turns the screen, then lets it rotate automatically only within that orientation's pair.
    void SetOrientation(engine::services::ScreenOrientation orientation);

protected:
    void Awake() override;
    // Subscriptions are tied to this component's life, so nothing is left to undo when it goes.
    void Start() override;

private:
    void HandleDataLoaded();
    void HandleDataSaved();
    void HandleSceneChanged(const std::string& previous, const std::string& current);
    void SetupMainScene();
    // Volumes and language from the current profile. Silencing the music and the voice-over
    // belongs to arriving in a scene, not to a save: a save in the middle of a game must not
    // cut its music or the prompt that is playing.
    void RefreshGame(bool stopSounds);
    bool IsActiveSceneMain() const;
};

}  // namespace tovik
