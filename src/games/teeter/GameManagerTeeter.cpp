/*
 * Runs the balance game as rounds of dragging, adding up and judging. Reset picks the level's
 * questions, and SetBalanceRound draws one and fills the pieces. HandleChoiceReleased adds a
 * dropped choice to the answer piece, and ChangeScore keeps _score as the answer minus the
 * question. The coin starts PrepareNextRound, which judges that score and then opens the next
 * round or records the play. Two flags steer this: judging_ makes the handlers refuse input while
 * a coin is checked, and _isInitialized lets the idle prompts run only while a round is open.
 */
#include "src/games/teeter/GameManagerTeeter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "src/audio/SoundManager.h"
#include "src/content/BalanceData.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/SkillData.h"
#include "src/content/StageData.h"
#include "src/games/teeter/TeeterRound.h"
#include "src/games/teeter/UIBalanceBoard.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UICoinTier.h"
#include "src/games/teeter/UITeeterCoin.h"
#include "src/games/teeter/UITeeterFish.h"
#include "src/games/teeter/UITeeterGumball.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void GameManagerTeeter::Wire(Parts parts) {
    _balanceBoard = parts.balanceBoard;
    _questionBalances = std::move(parts.questionBalances);
    _choiceBalances = std::move(parts.choiceBalances);
    _answerBalance = parts.answerBalance;
    _coin = parts.coin;
    _gumball = parts.gumball;
    _fish = parts.fish;
    _coinImages = std::move(parts.coinImages);
    _coinMachine = parts.coinMachine;
    _slot = parts.slot;
    _choicesTray = parts.choicesTray;
    _resetButton = parts.resetButton;
    CheckWired("GameManagerTeeter");
}

std::vector<std::string_view> GameManagerTeeter::MissingReferences() const {
    // A list counts as set once it holds an element; this is passed for it merely as a non-null
    // pointer.
    return Unset({{"_gameData", _gameData.get()},
                  {"_balanceBoard", _balanceBoard},
                  {"_questionBalances", _questionBalances.empty() ? nullptr : this},
                  {"_choiceBalances", _choiceBalances.empty() ? nullptr : this},
                  {"_answerBalance", _answerBalance},
                  {"_coin", _coin},
                  {"_gumball", _gumball},
                  {"_fish", _fish},
                  {"_coinImages", _coinImages.empty() ? nullptr : this},
                  {"_coinMachine", _coinMachine},
                  {"_slot", _slot},
                  {"_choicesTray", _choicesTray},
                  {"_resetButton", _resetButton}});
}

namespace {

void SetFlag(engine::anim::Animator* animator, std::string_view flag, bool value) {
    if (animator != nullptr) {
        animator->SetBool(flag, value);
    }
}

}  // namespace

void GameManagerTeeter::Start() {
    GameManagerBase::Start();
    if (_coin != nullptr) {
        _coin->OnEndDrag.Subscribe(*this, [this] { PlaceCoinInSlot(); });
    }
    if (_resetButton != nullptr) {
        _resetButton->OnClick.Subscribe(*this, [this] { HandleResetLevel(); });
    }
    for (UIBalanceNumber* choice : _choiceBalances) {
        choice->OnEndDrag.Subscribe(
            *this, [this](UIBalanceNumber& released) { HandleChoiceReleased(released); });
    }
    StartRoutine(PlayIntro());
    FinishStartStep();
}

void GameManagerTeeter::Update() {
    GameManagerBase::Update();
    if (!_isInitialized) {
        return;
    }
    // Idle time builds up frame by frame and prompts after each TIMEOUT_DELAY, with one line when
    // the answer side holds something and another when it is empty.
    _timeout += GetEngine().Clock().DeltaTime();
    if (_timeout >= TIMEOUT_DELAY) {
        Play(AnswerTotal() != 0 ? SoundName::VO_TEETER_PUT_MONEY
                                : SoundName::VO_TEETER_FIND_NUMBER);
        _timeout = 0;
    }
}

void GameManagerTeeter::Reset() {
    SetupTeeter();
    ReportGameStartedOnce();
}

bool GameManagerTeeter::PlaySucceeded() const {
    // Mistakes up to the limit still pass: with FailuresMax() at 1, one wrong round succeeds and
    // two fail.
    return _currentLevel != nullptr && _currentLevel->FailuresMax() >= _mistakes;
}

int GameManagerTeeter::AnswerTotal() const {
    // The answer piece itself holds the running sum, so there is no second copy to keep in step.
    return _answerBalance != nullptr ? _answerBalance->Number() : 0;
}

engine::Routine GameManagerTeeter::PlayIntro() {
    const SoundName intro = _gameData != nullptr ? _gameData->IntroAudio() : SoundName::NO_SOUND;
    Play(intro);
    co_await engine::WaitSeconds(ClipLength(intro) + kIntroGap);
    Play(SoundName::VO_TEETER_FIND_NUMBER);
}

void GameManagerTeeter::SetupTeeter() {
    if (_gameData == nullptr) {
        return;
    }
    const int score = MainSkillScore();
    _mistakes = 0;
    _round = 0;
    _currentLevel = _gameData->MainStageData().GetLevelData(score);
    _currentBalances = QuestionsOf(*_currentLevel);
    const float progress = UICoinTier::Progress(score, _gameData->MaxScoreLimit());
    for (UICoinTier* tier : _coinImages) {
        tier->SetCoinTier(progress);
    }
    // A level without usable questions opens no round, and _isInitialized is not raised here.
    if (!_currentBalances.empty()) {
        SetBalanceRound();
    }
}

void GameManagerTeeter::SetBalanceRound() {
    _isInitialized = true;
    _timeout = 0;
    if (_resetButton != nullptr) {
        // Nothing lies on the answer side yet; DisableInputs turns the button back on after a
        // choice has counted.
        _resetButton->SetInteractable(false);
    }
    // _round must be below Rounds(); PrepareNextRound checks this before it steps on.
    const BalanceData& balance = *_currentBalances[static_cast<std::size_t>(_round)];
    const TeeterRound round = MakeTeeterRound(balance, _questionBalances.size(),
                                              _choiceBalances.size(), engine::Random::Shared());
    for (std::size_t place = 0; place < _questionBalances.size(); ++place) {
        _questionBalances[place]->SetBalance(round.questions[place].number,
                                             round.questions[place].type);
    }
    _questionNumber = round.questionNumber;
    // The answer must be zeroed before ChangeScore below, so that a question of 7 opens at a score
    // of -7.
    if (_answerBalance != nullptr) {
        _answerBalance->SetBalance(0, BalanceType::Quantity);
    }
    for (std::size_t place = 0; place < _choiceBalances.size(); ++place) {
        _choiceBalances[place]->SetBalance(round.choices[place], balance.GetChoicesType());
        _choiceBalances[place]->Show(true);
    }
    SetInputs(true);
    SetFlag(_choicesTray, "Show", true);
    Play(SoundName::VO_TEETER_FIND_NUMBER);
    ChangeScore(true);
}

void GameManagerTeeter::ChangeScore(bool firstScore) {
    // Signed: 5 against a question of 7 gives -2, 9 gives 2, and 0 is a balance.
    _score = AnswerTotal() - _questionNumber;
    if (_balanceBoard != nullptr) {
        _balanceBoard->SetScore(_score, firstScore);
    }
}

void GameManagerTeeter::HandleChoiceReleased(UIBalanceNumber& choice) {
    if (judging_ || !choice.IsOnBoard() || _answerBalance == nullptr) {
        return;
    }
    // A 3 dropped on a 2 makes 5, set in the dropped choice's type. The choice is then hidden
    // until a reset or a new round shows it again.
    _answerBalance->SetBalance(_answerBalance->Number() + choice.Number(), choice.Type());
    SetFlag(_slot, "Highlight", true);
    choice.Show(false);
    ChangeScore(false);
    Play(SoundName::VO_TEETER_PUT_MONEY);
    StartRoutine(DisableInputs(kInputPause));
}

void GameManagerTeeter::SetInputs(bool enabled) {
    if (_coin != nullptr) {
        _coin->SetDraggable(enabled);
    }
    for (UIBalanceNumber* choice : _choiceBalances) {
        choice->SetDraggable(enabled);
    }
}

engine::Routine GameManagerTeeter::DisableInputs(float delay) {
    if (_resetButton != nullptr) {
        _resetButton->SetInteractable(false);
    }
    SetInputs(false);
    co_await engine::WaitSeconds(delay);
    // The judging that may have begun meanwhile keeps everything held.
    if (judging_) {
        co_return;
    }
    SetInputs(true);
    if (_resetButton != nullptr) {
        _resetButton->SetInteractable(true);
    }
}

void GameManagerTeeter::HandleResetLevel() {
    // A total of 0 also covers a missing answer piece, so the pointer used next is not null.
    if (judging_ || AnswerTotal() == 0) {
        return;
    }
    _answerBalance->SetBalance(0, BalanceType::Quantity);
    for (UIBalanceNumber* choice : _choiceBalances) {
        choice->Show(true);
    }
    _timeout = 0;
    if (_resetButton != nullptr) {
        _resetButton->SetInteractable(false);
    }
    ChangeScore(true);
}

void GameManagerTeeter::PlaceCoinInSlot() {
    // _coin is checked here because PrepareNextRound uses it without asking again.
    if (!judging_ && _coin != nullptr && _coin->IsOnSlot()) {
        StartRoutine(PrepareNextRound());
    }
}

engine::Routine GameManagerTeeter::PrepareNextRound() {
    judging_ = true;
    // Copied so that the gumball, the fish and the verdict all use one value across the waits.
    const int judged = _score;
    if (_coinMachine != nullptr) {
        _coinMachine->SetTrigger("Insert");
    }
    SetFlag(_slot, "Highlight", false);
    SetFlag(_choicesTray, "Show", false);
    SetInputs(false);
    _coin->Show(false);
    // Stops the idle prompts in Update until SetBalanceRound opens a round again.
    _isInitialized = false;
    Play(SoundName::SFX_TEETER_COIN_MACHINE);
    co_await engine::WaitSeconds(kRollDelay);

    if (_gumball != nullptr) {
        _gumball->Roll(judged);
    }
    if (_fish != nullptr) {
        _fish->Jump(judged);
    }
    Play(SoundName::SFX_TEETER_GUM_MACHINE);
    co_await engine::WaitSeconds(_endGameDelay);

    _coin->Show(true);
    // A wrong answer costs a mistake but is not asked again: the game moves on either way.
    if (judged != 0) {
        ++_mistakes;
        Play(SoundName::VO_GENERIC_MISTAKE);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_GENERIC_MISTAKE) + kPromptGap);
    } else {
        Play(SoundName::SFX_TEETER_GUM_TRANSFORM);
        // Play returns the variant it chose, and the wait needs that variant's length to outlast
        // the spoken line.
        const int variant = Play(SoundName::VO_TEETER_SUCCESS);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_TEETER_SUCCESS, variant) +
                                     kPromptGap);
        const SoundName total = TotalWord(_questionNumber);
        Play(total);
        co_await engine::WaitSeconds(ClipLength(total) + kPromptGap);
        Play(SoundName::VO_TEETER_BALANCE);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_TEETER_BALANCE) + kPromptGap);
    }

    judging_ = false;
    _coin->SetDraggable(true);
    // With 3 rounds, _round is 2 at the last one, and 2 + 1 >= 3 ends the level. RecordPlay comes
    // before BeginPlay, since setting up a level zeroes _mistakes.
    if (_round + 1 >= Rounds()) {
        RecordPlay();
        BeginPlay();
    } else {
        ++_round;
        SetBalanceRound();
    }
}

}  // namespace tovik
