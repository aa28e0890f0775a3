#pragma once

#include <string_view>

#include "engine/core/SceneManager.h"
#include "src/games/common/GameManagerBase.h"
#include "src/scenekit/SceneKit.h"

namespace tovik::testing {

// The smallest game on the shared game base: each play lasts a few seconds of game clock,
// then saves the profiles and runs the closing sequence into the next play.
class PracticeGame : public GameManagerBase {
public:
    static constexpr std::string_view kSceneName = "practice";
    static constexpr float kPlaySeconds = 3;
    static constexpr float kEndDelay = 1;

    int Plays() const { return plays_; }

protected:
    void Reset() override;

private:
    engine::Routine Play();

    int plays_ = 0;
};

// The scene of the practice game, reading its catalogue entry "practice_game" from the content
// written by WritePracticeGameContent. Like every game scene it has the game bar and the pause
// menu; like the games that let the child choose, a level select.
void RegisterPracticeScene(engine::SceneManager& scenes, const SceneKit& kit);
void WritePracticeGameContent(const std::filesystem::path& root);

}  // namespace tovik::testing
