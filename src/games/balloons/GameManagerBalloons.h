#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Template.h"
#include "src/core/Wiring.h"
#include "src/games/common/GameManagerBase.h"

namespace engine {
class GameObject;
}

namespace tovik {

class Balloon;
class CharacterData;
class GameDataBalloons;
class Monkey;

// Find the letter: balloons each bearing a letter lift a monkey; the child taps the balloon
// with the letter on the panel. Right taps pop it and say the letter, wrong ones count as
// mistakes and, after a pause, show the right balloon. Popping the last one ends the round.
class GameManagerBalloons : public GameManagerBase, public Wired {
public:
    // The bunch is first made this full, then thinned to the round's size.
    static constexpr float kFullBunchHeight = 2.25f;
    static constexpr float kHintDelay = 3.5f;
    static constexpr float kPraiseDelay = 1;
    static constexpr float kMonkeyMassPerBalloon = 0.4f;

    Monkey* _monkey = nullptr;
    std::optional<engine::Template> _balloonTemplate;
    engine::GameObject* _balloonParent = nullptr;
    // Each holds at least MaxBalloons places; a balloon's place is its index in its row.
    std::vector<engine::GameObject*> _firstRowTransforms;
    std::vector<engine::GameObject*> _secondRowTransforms;

    // The scene's objects the game plays with, all of them required.
    struct Parts {
        Monkey* monkey;
        engine::GameObject* balloonParent;
        std::vector<engine::GameObject*> firstRowTransforms;
        std::vector<engine::GameObject*> secondRowTransforms;
        engine::Template balloonTemplate;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::Event<const std::string&> OnNextLetter;
    engine::Event<> OnStart;
    engine::Event<> OnFinish;
    engine::Event<> OnTimeout;

    const std::vector<Balloon*>& Balloons() const { return _balloons; }
    const std::string& TargetLetter() const { return _nextLetter; }
    int Mistakes() const { return _mistakes; }
    bool IsWaiting() const { return _isWaiting; }
    int StartingBalloons() const { return _startingBalloons; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reset() override;
    engine::Routine EndGame(float delay) override;
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }
    bool PlaySucceeded() const override;

private:
    const GameDataBalloons& Game() const;
    void CreateBalloons();
    void HandleReachedTop();
    void HandleBalloonSelected(Balloon& balloon);
    void UpdateBalloonsIndex(Balloon& removed);
    void HandleTimeout();
    engine::Routine HandleSuccess();
    engine::Routine HandleFail();
    void UpdateMonkey();
    void UpdateLetter();
    void Clear();
    std::vector<engine::GameObject*>& RowPlaces(int row);
    void StopListeningToSelection(Balloon& balloon);
    void StopListeningToReachedTop(Balloon& balloon);

    struct Subscriptions {
        // The scene may end the balloons before the controller: only live ones are touched.
        engine::Weak<Balloon> balloon;
        engine::SubscriptionId selected = 0;
        engine::SubscriptionId reachedTop = 0;
    };

    std::shared_ptr<const LevelData> _currentLevel;
    std::vector<Balloon*> _balloons;
    std::map<const Balloon*, Subscriptions> subscriptions_;
    int _startingBalloons = 0;
    std::string _nextLetter;
    int _mistakes = 0;
    bool _isWaiting = true;
    float _currentDelay = 0;
};

}  // namespace tovik
