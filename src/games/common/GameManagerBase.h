#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Screen.h"
#include "src/enums/SoundName.h"

namespace tovik {

class GameData;
class LevelData;

// The life of a game scene, shared by every game's controller: the scene's orientation, the
// first play once the profiles are there, the game music, and after each play the closing
// sequence (outro prompt, a pause, the "LevelCompleted" event) that begins the next play.
// A game never leaves its scene by itself.
class GameManagerBase : public engine::Component {
public:
    static constexpr float TIMEOUT_DELAY = 30.0f;

    std::shared_ptr<const GameData> _gameData;
    engine::services::ScreenOrientation _screenOrientation =
        engine::services::ScreenOrientation::LandscapeLeft;
    SoundName _gameMusic = SoundName::NO_SOUND;
    float _endGameDelay = 4;

    // The registered controller, else the first live one in the loaded scenes.
    static GameManagerBase* Instance();
    // The scene of the registered controller's game; "" without one.
    static std::string SceneName();

    float TimeSpent() const { return _timeSpent; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void PlayMusic();
    virtual void StopMusic();
    // The closing sequence: waits `delay`, plays the outro, waits its length and _endGameDelay,
    // reports the play and begins the next one.
    virtual engine::Routine EndGame(float delay);
    // Begins a play. The base plays the intro prompt and restarts the play time.
    virtual void Reset();
    virtual void LogGameStarted();
    virtual void LogLevelCompleted();

    // What the base's reports say of the play: its level (none: difficulty 0) and its outcome.
    virtual const LevelData* CurrentLevel() const { return nullptr; }
    virtual bool PlaySucceeded() const { return true; }

    // The five parameters every game's reports begin with, and the two a completed play adds.
    std::vector<engine::services::AnalyticsParameter> GameStartedParameters() const;
    std::vector<engine::services::AnalyticsParameter> LevelCompletedParameters() const;

    // Every play starts here, whatever a game's own Reset does: the play time always covers
    // this play only.
    void BeginPlay();

    // The current child's score on the game's main skill; 0 without a child or a skill.
    int MainSkillScore() const;
    // Adds the play's outcome to the child's score on the main skill and saves the profiles.
    void RecordPlay();
    // Through the scene's sound manager, when there is one, after `delay` seconds: the variant
    // started, else -1.
    static int Play(SoundName sound, float delay = 0);
    static float ClipLength(SoundName sound, int variant = 0);

    // "GameStarted" goes once per scene, when the first play's level is known: a game calls
    // FinishStartStep at the end of its start step and ReportGameStartedOnce after each Reset,
    // so a first play that waited for the profiles reports only once they have come.
    void FinishStartStep();
    void ReportGameStartedOnce();

    float _timeSpent = 0;
    float _timeout = 0;
    bool _isInitialized = false;

private:
    engine::SubscriptionId dataLoadedSubscription_ = 0;
    bool waitingForData_ = false;
    bool gameStartedPending_ = true;
    bool startStepDone_ = false;
};

}  // namespace tovik
