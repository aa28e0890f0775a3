#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/services/AnalyticsEvent.h"

namespace tovik {

// The app's analytics events and their parameter names, sent to the platform's analytics
// service once it has said it is available. Until then, or if it never does, events are
// dropped without a word: analytics must never disturb a child's game.
class AnalyticsManager : public engine::Component, public engine::SingleInstance<AnalyticsManager> {
public:
    static constexpr std::string_view EVENT_GAME_STARTED = "GameStarted";
    static constexpr std::string_view EVENT_LEVEL_COMPLETED = "LevelCompleted";
    static constexpr std::string_view EVENT_SPEECH_RECOGNITION = "SpeechMisspell";

    static constexpr std::string_view PARAM_GAME_NAME = "Game";
    static constexpr std::string_view PARAM_PLAYER_LANGUAGE = "Language";
    static constexpr std::string_view PARAM_PLAYER_AGE = "Age";
    static constexpr std::string_view PARAM_LEVEL_DIFFICULTY = "Difficulty";
    static constexpr std::string_view PARAM_LEVEL_SCORE = "Score";
    static constexpr std::string_view PARAM_LEVEL_SUCCESS = "Success";
    static constexpr std::string_view PARAM_TIME_SPENT = "TimeSpent";
    static constexpr std::string_view PARAM_WORDS = "Words";

    void LogEvent(std::string_view eventName,
                  const std::vector<engine::services::AnalyticsParameter>& parameters);
    // Whether the service answered Available. Asked once, at Start; once usable, always usable.
    bool IsUsable() const { return usable_->load(); }

protected:
    void Awake() override;
    void Start() override;

private:
    // Shared with the service's worker thread, whose answer may come after this is gone.
    std::shared_ptr<std::atomic<bool>> usable_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tovik
