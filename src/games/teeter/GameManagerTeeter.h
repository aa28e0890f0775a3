#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "src/core/Wiring.h"
#include "src/games/common/GameManagerBase.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace tovik {

class BalanceData;
class UIBalanceBoard;
class UIBalanceNumber;
class UICoinTier;
class UITeeterCoin;
class UITeeterFish;
class UITeeterGumball;

// Make the scale balance: dice or numerals on the question side, choices the child drags onto
// the answer side, where they add up, and a coin put in the machine to have it checked. Each
// round is one check; after the level's last one the score is recorded and the next level,
// chosen anew, begins at once.
class GameManagerTeeter : public GameManagerBase, public Wired {
public:
    static constexpr float kInputPause = 1.2f;
    static constexpr float kIntroGap = 0.5f;
    static constexpr float kRollDelay = 0.5f;
    static constexpr float kPromptGap = 0.2f;

    struct Parts {
        UIBalanceBoard* balanceBoard;
        std::vector<UIBalanceNumber*> questionBalances;
        std::vector<UIBalanceNumber*> choiceBalances;
        UIBalanceNumber* answerBalance;
        UITeeterCoin* coin;
        UITeeterGumball* gumball;
        UITeeterFish* fish;
        std::vector<UICoinTier*> coinImages;
        engine::anim::Animator* coinMachine;
        engine::anim::Animator* slot;
        engine::anim::Animator* choicesTray;
        engine::ui::Button* resetButton;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    UIBalanceBoard* _balanceBoard = nullptr;
    std::vector<UIBalanceNumber*> _questionBalances;
    std::vector<UIBalanceNumber*> _choiceBalances;
    UIBalanceNumber* _answerBalance = nullptr;
    UITeeterCoin* _coin = nullptr;
    UITeeterGumball* _gumball = nullptr;
    UITeeterFish* _fish = nullptr;
    std::vector<UICoinTier*> _coinImages;
    engine::anim::Animator* _coinMachine = nullptr;
    engine::anim::Animator* _slot = nullptr;
    engine::anim::Animator* _choicesTray = nullptr;
    engine::ui::Button* _resetButton = nullptr;

    int Round() const { return _round; }
    int Rounds() const { return static_cast<int>(_currentBalances.size()); }
    int QuestionNumber() const { return _questionNumber; }
    int Score() const { return _score; }
    int Mistakes() const { return _mistakes; }
    bool IsJudging() const { return judging_; }
    float IdleTime() const { return _timeout; }

protected:
    void Start() override;
    void Update() override;
    void Reset() override;
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }
    bool PlaySucceeded() const override;

private:
    engine::Routine PlayIntro();
    void SetupTeeter();
    void SetBalanceRound();
    void ChangeScore(bool firstScore);
    void HandleChoiceReleased(UIBalanceNumber& choice);
    engine::Routine DisableInputs(float delay);
    void SetInputs(bool enabled);
    void PlaceCoinInSlot();
    engine::Routine PrepareNextRound();
    void HandleResetLevel();
    int AnswerTotal() const;

    std::shared_ptr<const LevelData> _currentLevel;
    std::vector<std::shared_ptr<const BalanceData>> _currentBalances;
    int _round = 0;
    int _questionNumber = 0;
    int _score = 0;
    int _mistakes = 0;
    // From the coin going in until the round is judged: the score is the one the coin took,
    // and choices, the coin and the reset button change nothing.
    bool judging_ = false;
};

}  // namespace tovik
