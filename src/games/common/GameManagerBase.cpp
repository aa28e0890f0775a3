/*
 * Runs a game scene as a chain of plays: Start begins the first, at once or when the profiles have
 * loaded, BeginPlay clears the play time and calls the game's Reset, and EndGame closes a play and
 * calls BeginPlay again. Managers are looked up at each use and may be null, in which case their
 * part is skipped and the rest goes on. The report of the game's start waits behind two flags and
 * a known level, whichever comes last.
 */
#include "src/games/common/GameManagerBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/SkillData.h"
#include "src/content/StageData.h"
#include "src/core/AnalyticsManager.h"
#include "src/enums/EnumText.h"
#include "src/enums/Gender.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

namespace tovik {
namespace {

using engine::services::AnalyticsParameter;

// Without a player the language is English. A stored value for which EnumName gives no name is
// reported as English too, so the report never carries an empty language.
std::string LanguageName(const PlayerData* player) {
    const auto language = player != nullptr ? static_cast<SystemLanguage>(player->Language())
                                            : SystemLanguage::English;
    const std::string_view name = EnumName(language);
    return std::string(name.empty() ? EnumName(SystemLanguage::English) : name);
}

}  // namespace

// A controller found by the search is registered, so later calls skip the search. Null when there
// is no engine, or no controller in the loaded scenes.
GameManagerBase* GameManagerBase::Instance() {
    if (!engine::Engine::Exists()) {
        return nullptr;
    }
    engine::Engine& engine = engine::Engine::Current();
    if (auto* registered = engine.Instances().Find<GameManagerBase>()) {
        return registered;
    }
    auto* found = engine.Scenes().FindObjectOfType<GameManagerBase>();
    if (found != nullptr) {
        engine.Instances().Register(found);
    }
    return found;
}

std::string GameManagerBase::SceneName() {
    const GameManagerBase* game = Instance();
    return game != nullptr && game->_gameData != nullptr ? game->_gameData->Scene() : std::string();
}

void GameManagerBase::Awake() {
    auto& registry = GetEngine().Instances();
    // The first controller keeps its registration; a second one in the scene does not replace it,
    // though it still sets the orientation below.
    if (registry.Find<GameManagerBase>() == nullptr) {
        registry.Register(this);
    }
    if (MainManager* main = MainManager::Instance()) {
        main->SetOrientation(_screenOrientation);
    }
}

// Without a save manager no play begins here at all; the music starts in each case, since it does
// not wait for the profiles.
void GameManagerBase::Start() {
    SaveGameManager* saves = SaveGameManager::Instance();
    if (saves != nullptr && saves->IsLoaded()) {
        BeginPlay();
    } else if (saves != nullptr) {
        dataLoadedSubscription_ = saves->OnDataLoaded.Subscribe(*this, [this] { BeginPlay(); });
        // Tells BeginPlay that there is a subscription to end.
        waitingForData_ = true;
    }
    PlayMusic();
}

void GameManagerBase::Update() {
    _timeSpent += GetEngine().Clock().DeltaTime();
}

void GameManagerBase::OnDestroy() {
    StopMusic();
    // A destroyed controller reads as unregistered by itself; one that never was registered
    // leaves the registered one alone.
}

void GameManagerBase::BeginPlay() {
    // Ends the wait for the profiles, so that a later load does not restart a play that is under
    // way.
    if (waitingForData_) {
        waitingForData_ = false;
        if (SaveGameManager* saves = SaveGameManager::Instance()) {
            saves->OnDataLoaded.Unsubscribe(dataLoadedSubscription_);
        }
    }
    // Cleared here as well as in the base Reset, because a game's override need not call the base.
    _timeSpent = 0;
    Reset();
}

void GameManagerBase::Reset() {
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && _gameData) {
        sounds->PlaySound(_gameData->IntroAudio(), 0, true);
    }
    _timeSpent = 0;
}

void GameManagerBase::PlayMusic() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(_gameMusic);
    }
}

void GameManagerBase::StopMusic() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->FadeMusic(0, true);
    }
}

// With an outro of 2 seconds and the default _endGameDelay of 4, the pause after the outro starts
// is 6 seconds; without a sound manager or game data it is 4.
engine::Routine GameManagerBase::EndGame(float delay) {
    co_await engine::WaitSeconds(delay);
    float outroLength = 0;
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && _gameData) {
        sounds->PlaySound(_gameData->OutroAudio());
        outroLength = sounds->GetClipLength(_gameData->OutroAudio());
    }
    co_await engine::WaitSeconds(outroLength + _endGameDelay);
    // Must come before BeginPlay, which sets _timeSpent to zero and lets the game's Reset change
    // the level: the other way round the report would describe the next play.
    LogLevelCompleted();
    BeginPlay();
}

namespace {

std::shared_ptr<PlayerData> CurrentPlayer() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    return saves != nullptr ? saves->CurrentPlayer() : nullptr;
}

// A stage without a skill gives the GameSkill whose value is 0, so callers need no null check of
// their own.
GameSkill MainSkill(const GameData& game) {
    const auto& skill = game.MainStageData().Skill();
    return skill != nullptr ? skill->SkillType() : GameSkill{};
}

}  // namespace

int GameManagerBase::MainSkillScore() const {
    const auto player = CurrentPlayer();
    return player != nullptr && _gameData != nullptr ? player->GetScore(MainSkill(*_gameData)) : 0;
}

void GameManagerBase::RecordPlay() {
    if (const auto player = CurrentPlayer(); player != nullptr && _gameData != nullptr) {
        player->AddGameScore(MainSkill(*_gameData), PlaySucceeded(), _gameData->MaxScoreLimit());
    }
    // Saves even when no score was added, for want of a player or of game data.
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->SaveData();
    }
}

int GameManagerBase::Play(SoundName sound, float delay) {
    SoundManager* sounds = SoundManager::Instance();
    return sounds != nullptr ? sounds->PlaySound(sound, delay) : -1;
}

// Play returns -1 when it has no sound manager; the clamp lets its result be passed on as the
// variant, with -1 read as variant 0.
float GameManagerBase::ClipLength(SoundName sound, int variant) {
    const SoundManager* sounds = SoundManager::Instance();
    return sounds != nullptr ? sounds->GetClipLength(sound, std::max(variant, 0)) : 0;
}

void GameManagerBase::FinishStartStep() {
    startStepDone_ = true;
    ReportGameStartedOnce();
}

// Called from both sides, the start step and each Reset, and reports at the first call that finds
// all three conditions met. If the profiles come late, FinishStartStep finds no level and the call
// after Reset reports instead. A game that keeps the base CurrentLevel, which is null, never
// reports.
void GameManagerBase::ReportGameStartedOnce() {
    if (startStepDone_ && gameStartedPending_ && CurrentLevel() != nullptr) {
        gameStartedPending_ = false;
        LogGameStarted();
    }
}

// The casts choose how a value travels: score and difficulty as integers, age as a floating-point
// number.
std::vector<AnalyticsParameter> GameManagerBase::GameStartedParameters() const {
    const auto player = CurrentPlayer();
    const std::int64_t score = MainSkillScore();
    const LevelData* level = CurrentLevel();
    return {
        {std::string(AnalyticsManager::PARAM_GAME_NAME),
         _gameData != nullptr ? _gameData->Name() : std::string()},
        {std::string(AnalyticsManager::PARAM_PLAYER_LANGUAGE), LanguageName(player.get())},
        {std::string(AnalyticsManager::PARAM_PLAYER_AGE),
         static_cast<double>(player != nullptr ? player->Age() : 0.0f)},
        {std::string(AnalyticsManager::PARAM_LEVEL_SCORE), score},
        {std::string(AnalyticsManager::PARAM_LEVEL_DIFFICULTY),
         static_cast<std::int64_t>(level != nullptr ? level->MinScoreRequirement() : 0)},
    };
}

std::vector<AnalyticsParameter> GameManagerBase::LevelCompletedParameters() const {
    // Built anew at the end of the play, so the score already includes this play if the game has
    // called RecordPlay by then.
    std::vector<AnalyticsParameter> parameters = GameStartedParameters();
    parameters.push_back({std::string(AnalyticsManager::PARAM_LEVEL_SUCCESS),
                          std::string(PlaySucceeded() ? "True" : "False")});
    parameters.push_back(
        {std::string(AnalyticsManager::PARAM_TIME_SPENT), static_cast<double>(_timeSpent)});
    return parameters;
}

void GameManagerBase::LogGameStarted() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent(AnalyticsManager::EVENT_GAME_STARTED, GameStartedParameters());
    }
}

void GameManagerBase::LogLevelCompleted() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent(AnalyticsManager::EVENT_LEVEL_COMPLETED, LevelCompletedParameters());
    }
}

}  // namespace tovik
