/*
 * Runs rounds of the balloon game. Reset builds a full bunch, thins it to the level's size and
 * picks a target letter; the round then ignores taps until a balloon reports reaching the top.
 * From there a tap either takes its balloon out of _balloons or counts as a mistake, and a quiet
 * spell raises OnTimeout. _balloons holds the balloons still in play, while subscriptions_ also
 * keeps entries for removed ones until Clear. When the last balloon goes, EndGame records the play
 * and hands over to the base class.
 */
#include "src/games/balloons/GameManagerBalloons.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/content/SkillData.h"
#include "src/content/StageData.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/Monkey.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {

void GameManagerBalloons::Wire(Parts parts) {
    _monkey = parts.monkey;
    _balloonParent = parts.balloonParent;
    _firstRowTransforms = std::move(parts.firstRowTransforms);
    _secondRowTransforms = std::move(parts.secondRowTransforms);
    _balloonTemplate.emplace(std::move(parts.balloonTemplate));
    CheckWired("GameManagerBalloons");
}

std::vector<std::string_view> GameManagerBalloons::MissingReferences() const {
    // Unset takes pointers, so an empty row is passed as null to count as missing, and `this`
    // merely serves as a non-null pointer for a row that has places.
    return Unset({{"_gameData", _gameData.get()},
                  {"_monkey", _monkey},
                  {"_balloonParent", _balloonParent},
                  {"_firstRowTransforms", _firstRowTransforms.empty() ? nullptr : this},
                  {"_secondRowTransforms", _secondRowTransforms.empty() ? nullptr : this},
                  {"_balloonTemplate", _balloonTemplate ? &*_balloonTemplate : nullptr}});
}
const GameDataBalloons& GameManagerBalloons::Game() const {
    // Used when the data is absent or of another type; being static, it keeps the returned
    // reference valid.
    static const GameDataBalloons kNone;
    const auto* balloons = dynamic_cast<const GameDataBalloons*>(_gameData.get());
    return balloons != nullptr ? *balloons : kNone;
}

void GameManagerBalloons::Start() {
    GameManagerBase::Start();
    FinishStartStep();
}

void GameManagerBalloons::Update() {
    GameManagerBase::Update();
    if (_isWaiting) {
        return;
    }
    // Quiet time counts only once the bunch is up. A tap sets it back to zero, and so does each
    // timeout, so the reminder repeats for as long as the child does nothing.
    _currentDelay += GetEngine().Clock().DeltaTime();
    if (_currentDelay >= TIMEOUT_DELAY) {
        _currentDelay = 0;
        HandleTimeout();
    }
}

void GameManagerBalloons::OnDestroy() {
    GameManagerBase::OnDestroy();
    Clear();
}

void GameManagerBalloons::Reset() {
    GameManagerBase::Reset();
    _mistakes = 0;
    _isWaiting = true;
    CreateBalloons();
    ReportGameStartedOnce();
}

bool GameManagerBalloons::PlaySucceeded() const {
    // The limit itself still passes: with a FailuresMax of 2, two mistakes succeed and a third
    // fails.
    return _currentLevel != nullptr && _currentLevel->FailuresMax() >= _mistakes;
}

std::vector<engine::GameObject*>& GameManagerBalloons::RowPlaces(int row) {
    // Row 1 is the first list and row 0 the second, so the even indexes dealt out by
    // CreateBalloons hang in _secondRowTransforms.
    return row == 1 ? _firstRowTransforms : _secondRowTransforms;
}

void GameManagerBalloons::CreateBalloons() {
    Clear();
    if (_gameData == nullptr || !_balloonTemplate || _balloonParent == nullptr ||
        _monkey == nullptr) {
        return;
    }
    _currentLevel = _gameData->MainStageData().GetLevelData(MainSkillScore());
    std::vector<std::shared_ptr<const CharacterData>> letters;
    for (const auto& parameter : _currentLevel->Parameters()) {
        if (auto letter = std::dynamic_pointer_cast<const CharacterData>(parameter)) {
            letters.push_back(std::move(letter));
        }
    }
    const GameDataBalloons& game = Game();
    // std::clamp is undefined when its upper bound lies below the lower one, hence the std::max.
    // With bounds of 2 and 6, a level asking for 8 balloons gets 6.
    _startingBalloons = std::clamp(_currentLevel->NumberOfInteractions(), game.MinBalloons(),
                                   std::max(game.MinBalloons(), game.MaxBalloons()));

    // Each letter used is erased from the list, so a level with few letters gives a smaller bunch.
    // The index runs across both rows: row 0 fills places 0, 2, 4 and row 1 places 1, 3, 5,
    // leaving gaps between neighbours.
    for (int index = 0; index < game.MaxBalloons() && !letters.empty(); ++index) {
        const auto pick = static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(letters.size())));
        Balloon* balloon = _balloonTemplate->Instantiate(*_balloonParent).GetComponent<Balloon>();
        const int row = index % 2;
        std::vector<engine::GameObject*>& places = RowPlaces(row);
        if (balloon == nullptr || static_cast<std::size_t>(index) >= places.size()) {
            continue;
        }
        balloon->SetLetter(letters[pick]->Character());
        subscriptions_[balloon] = {
            balloon,
            balloon->OnSelected.Subscribe(
                *this, [this](Balloon& selected) { HandleBalloonSelected(selected); }),
            balloon->OnReachedTop.Subscribe(*this, [this] { HandleReachedTop(); })};
        balloon->Setup(_monkey->GetBody(), index, row, *places[static_cast<std::size_t>(index)]);
        balloon->SetMaxHeight(kFullBunchHeight);
        _balloons.push_back(balloon);
        letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(pick));
    }

    for (int count = static_cast<int>(_balloons.size()); count > _startingBalloons; --count) {
        // Removes from the front of the list, taking the second balloon at counts 5 and 3.
        // Thinning six to three removes those made with index 0, then 2, then 1, and leaves 3, 4
        // and 5.
        const std::size_t position = (count == 5 || count == 3) ? 1 : 0;
        if (position >= _balloons.size()) {
            break;
        }
        Balloon& extra = *_balloons[position];
        // Must come before Destroy, because it reads the removed balloon's index and row to move
        // its neighbours.
        UpdateBalloonsIndex(extra);
        StopListeningToReachedTop(extra);
        Destroy(extra.GetGameObject());
    }
    UpdateLetter();
    UpdateMonkey();
}

void GameManagerBalloons::StopListeningToSelection(Balloon& balloon) {
    if (const auto found = subscriptions_.find(&balloon); found != subscriptions_.end()) {
        balloon.OnSelected.Unsubscribe(found->second.selected);
    }
}

void GameManagerBalloons::StopListeningToReachedTop(Balloon& balloon) {
    if (const auto found = subscriptions_.find(&balloon); found != subscriptions_.end()) {
        balloon.OnReachedTop.Unsubscribe(found->second.reachedTop);
    }
}

void GameManagerBalloons::UpdateBalloonsIndex(Balloon& removed) {
    StopListeningToSelection(removed);
    _balloons.erase(std::remove(_balloons.begin(), _balloons.end(), &removed), _balloons.end());
    const int removedIndex = removed.GetIndex();
    for (Balloon* balloon : _balloons) {
        if (balloon->GetRow() != removed.GetRow()) {
            continue;
        }
        // Neighbours in the same row close in on the gap by one place from either side: with 0, 2
        // and 4 taken, removing 2 moves the others to 1 and 3. The other row stays put.
        const int index =
            balloon->GetIndex() > removedIndex ? balloon->GetIndex() - 1 : balloon->GetIndex() + 1;
        std::vector<engine::GameObject*>& places = RowPlaces(balloon->GetRow());
        if (index >= 0 && static_cast<std::size_t>(index) < places.size()) {
            balloon->UpdateIndex(index, *places[static_cast<std::size_t>(index)]);
        }
    }
    // The height cap falls as balloons go. A full bunch gives 1 * 2 + 0.25 = 2.25, the same as
    // kFullBunchHeight, and two left of four give 1.25. While CreateBalloons thins the bunch the
    // value is above 2.25, and it lands on 2.25 with the last extra removed.
    const float ratio = _startingBalloons > 0 ? static_cast<float>(_balloons.size()) /
                                                        static_cast<float>(_startingBalloons) * 2 +
                                                    0.25f
                                              : 0.25f;
    for (Balloon* balloon : _balloons) {
        balloon->SetMaxHeight(ratio);
    }
}

void GameManagerBalloons::UpdateLetter() {
    if (_balloons.empty()) {
        return;
    }
    const auto pick = static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_balloons.size())));
    // Picked from the balloons still in play, so the target can always be found. During
    // CreateBalloons this is raised before OnStart.
    _nextLetter = _balloons[pick]->GetLetter();
    OnNextLetter.Raise(_nextLetter);
}

void GameManagerBalloons::UpdateMonkey() {
    if (_monkey == nullptr) {
        return;
    }
    if (static_cast<int>(_balloons.size()) == _startingBalloons) {
        _monkey->HandleStart();
    } else {
        _monkey->HandleSuccess();
    }
    engine::physics::Rigidbody2D& body = _monkey->GetBody();
    // Drops the speed gained so far, so the monkey carries no momentum over from the fuller bunch;
    // its weight then follows the count, 2.4 for six balloons and 1.2 for three.
    body.SetVelocity({0, 0});
    body.SetMass(kMonkeyMassPerBalloon * static_cast<float>(_balloons.size()));
}

void GameManagerBalloons::HandleReachedTop() {
    // The first balloon to arrive starts the round for the whole bunch; the rest stop reporting,
    // so OnStart is raised once per round.
    for (Balloon* balloon : _balloons) {
        StopListeningToReachedTop(*balloon);
    }
    OnStart.Raise();
    _currentDelay = 0;
    _isWaiting = false;
}

void GameManagerBalloons::HandleBalloonSelected(Balloon& balloon) {
    if (_isWaiting) {
        return;
    }
    _currentDelay = 0;
    // Cancels a pending hint or praise, so a hint from an earlier mistake cannot speak over this
    // tap or point at a letter that is about to change.
    StopAllRoutines();
    if (balloon.GetLetter() != _nextLetter) {
        StartRoutine(HandleFail());
        return;
    }
    // Taken out before the pop, so that the mass, the end check and the next letter below all work
    // from the remaining balloons. It also ends its tap subscription, so it cannot be selected
    // twice.
    UpdateBalloonsIndex(balloon);
    for (const auto& parameter : _currentLevel->Parameters()) {
        const auto* letter = dynamic_cast<const CharacterData*>(parameter.get());
        if (letter != nullptr && letter->Character() == _nextLetter) {
            Play(letter->Sound());
            break;
        }
    }
    // Runs on the balloon itself, so the StopAllRoutines of the next tap leaves the pop to finish.
    balloon.StartRoutine(balloon.PopBalloon());
    UpdateMonkey();
    if (_balloons.empty()) {
        // No balloon is left listening for taps, so no later tap can stop this routine.
        StartRoutine(EndGame(1));
        return;
    }
    Play(SoundName::SFX_BALLOONS_POP);
    StartRoutine(HandleSuccess());
    UpdateLetter();
}

engine::Routine GameManagerBalloons::HandleSuccess() {
    co_await engine::WaitSeconds(kPraiseDelay);
    Play(SoundName::VO_GENERIC_SUCCESS);
}

engine::Routine GameManagerBalloons::HandleFail() {
    // Counted before the wait, so another tap that cancels the hint does not cancel the mistake.
    ++_mistakes;
    Play(SoundName::VO_GENERIC_MISTAKE);
    co_await engine::WaitSeconds(kHintDelay);
    for (Balloon* balloon : _balloons) {
        if (balloon->GetLetter() == _nextLetter) {
            balloon->ShowHint();
            break;
        }
    }
    Play(SoundName::VO_BALLOONS_TRY_THIS_BALLOON);
}

void GameManagerBalloons::HandleTimeout() {
    Play(SoundName::VO_BALLOONS_FIND_LETTER);
    OnTimeout.Raise();
}

engine::Routine GameManagerBalloons::EndGame(float delay) {
    // Raised before the wait, so listeners react at once while the monkey's finish comes after the
    // delay.
    OnFinish.Raise();
    co_await engine::WaitSeconds(delay);
    if (_monkey != nullptr) {
        _monkey->HandleFinish();
    }
    Play(SoundName::VO_GENERIC_FINISH);
    Play(SoundName::SFX_BALLOONS_MONKEY);
    RecordPlay();
    // Gives the base class the length of the finishing voice clip plus one as its delay.
    co_await GameManagerBase::EndGame(ClipLength(SoundName::VO_GENERIC_FINISH) + 1);
}

void GameManagerBalloons::Clear() {
    for (auto& [key, listened] : subscriptions_) {
        if (Balloon* balloon = listened.balloon.Get()) {
            balloon->OnSelected.Unsubscribe(listened.selected);
            balloon->OnReachedTop.Unsubscribe(listened.reachedTop);
            // A balloon already taken out of play is only unsubscribed here, since its removal was
            // started elsewhere. The search needs _balloons intact, so both containers are emptied
            // after the loop.
            if (std::find(_balloons.begin(), _balloons.end(), balloon) != _balloons.end()) {
                Destroy(balloon->GetGameObject());
            }
        }
    }
    _balloons.clear();
    subscriptions_.clear();
}

}  // namespace tovik
