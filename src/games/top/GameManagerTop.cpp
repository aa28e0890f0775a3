/*
 * Runs a spelling game in which a top is spun for each letter, the creature making that letter's
 * sound is picked, and the finished word is tapped out and spoken. Control passes through
 * _currentState, from Start to Spin and Munchkin for each letter, then to Letters and Talk, and
 * ends in the level menu. Routines carry the spoken prompts and their waits, and event handlers
 * move the state on, ignoring events that arrive in the wrong one. _letterIndex counts the letters
 * won first and the letters tapped afterwards.
 */
#include "src/games/top/GameManagerTop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/services/Localization.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/content/WordRecords.h"
#include "src/games/top/LetterSound.h"
#include "src/games/top/Munchkin.h"
#include "src/games/top/TopHandle.h"
#include "src/games/top/TopRules.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/speech/WordSpelling.h"

namespace tovik {

// CheckWired comes last because it judges the fields that the lines above fill in.
void GameManagerTop::Wire(Parts parts) {
    _wordSpelling = parts.wordSpelling;
    _letterSoundTemplate.emplace(std::move(parts.letterSoundTemplate));
    _lettersParent = parts.lettersParent;
    _wordResult = parts.wordResult;
    _topHandle = parts.topHandle;
    _munchkins = std::move(parts.munchkins);
    _pictures = parts.pictures;
    CheckWired("GameManagerTop");
}

std::vector<std::string_view> GameManagerTop::MissingReferences() const {
    // A list that is empty or holds a null counts as missing. Other methods call every creature
    // without a check, so this is where a gap has to show up.
    const bool munchkinsSet = !_munchkins.empty() && std::find(_munchkins.begin(), _munchkins.end(),
                                                               nullptr) == _munchkins.end();
    return Unset({{"_gameData", _gameData.get()},
                  {"_wordSpelling", _wordSpelling},
                  {"_letterSoundTemplate", _letterSoundTemplate ? &*_letterSoundTemplate : nullptr},
                  {"_lettersParent", _lettersParent},
                  {"_wordResult", _wordResult},
                  {"_topHandle", _topHandle},
                  {"_munchkins", munchkinsSet ? this : nullptr},
                  {"_pictures", _pictures}});
}

namespace {

void StopVoiceOver() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopVoiceOver();
    }
}

void ShowMenu(MenuType type, std::shared_ptr<const engine::assets::Asset> data = nullptr) {
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(type, std::move(data));
    }
}

// An empty key gives empty text, and without a localization the key itself is shown, so a word can
// still be spelled from its key.
std::string Translate(const std::string& key) {
    if (key.empty()) {
        return {};
    }
    const auto* localization = engine::services::Localization::Current();
    return localization != nullptr ? localization->Get(key) : key;
}

}  // namespace

void GameManagerTop::Start() {
    GameManagerBase::Start();
    if (MainManager* main = MainManager::Instance()) {
        main->OnPreflightResult.Subscribe(*this,
                                          [this](bool success) { HandlePreflightResult(success); });
        main->OnLevelSelected.Subscribe(
            *this, [this](const std::shared_ptr<const LevelData>& level) { SetupLevel(level); });
    }
    if (_topHandle != nullptr) {
        // The handle stays locked until SetupNextLetter has a letter ready for it.
        _topHandle->SetInteractable(false);
        _topHandle->OnSpin.Subscribe(*this, [this] { HandleTopSpin(); });
    }
    if (_wordSpelling != nullptr) {
        _wordSpelling->OnCompletion.Subscribe(
            *this, [this](bool isSuccess) { HandleWordSpelling(isSuccess); });
    }
    for (Munchkin* munchkin : _munchkins) {
        munchkin->OnTapped.Subscribe(*this, [this](Munchkin&) { HandleMunchkinTapped(); });
        munchkin->OnMunchkinSelected.Subscribe(
            *this, [this](bool isCorrect) { HandleMunchkinSelected(isCorrect); });
    }
}

// Play does not begin here. The menu comes first, and the level menu follows when a successful
// preflight result arrives.
void GameManagerTop::Reset() {
    ShowMenu(MenuType::SpeechRecognizer);
}

// Success leads to the level menu after a short delay. Failure silences any running prompt and
// leaves for the main scene, since the game's last step needs speech.
void GameManagerTop::HandlePreflightResult(bool isSuccess) {
    if (isSuccess) {
        StartRoutine(DelayedLevelMenu());
        return;
    }
    StopVoiceOver();
    LoadingManager::LoadWithLoadingScene(std::string(GameConstants::MAIN_SCENE), SceneName());
}

engine::Routine GameManagerTop::DelayedLevelMenu() {
    co_await engine::WaitSeconds(kLevelMenuDelay);
    ShowLevelSelect();
}

void GameManagerTop::ShowLevelSelect() {
    ShowMenu(MenuType::LevelSelect, _gameData);
}

// Begins a new play for the chosen level; a null level changes nothing. Parameters that are not
// spelling words are passed over, so _wordData can end up empty, which StartGame handles.
void GameManagerTop::SetupLevel(const std::shared_ptr<const LevelData>& level) {
    if (level == nullptr) {
        return;
    }
    _currentLevel = level;
    _wordData.clear();
    for (const auto& parameter : level->Parameters()) {
        if (auto word = std::dynamic_pointer_cast<const SpellingWordData>(parameter)) {
            _wordData.push_back(std::move(word));
        }
    }
    // Clearing this first keeps Update from prompting until StartGame is through. The routines are
    // stopped before the new one starts, because a StopSpin or EndGame still waiting from the last
    // play would otherwise act on this one.
    _isInitialized = false;
    LogGameStarted();
    StopAllRoutines();
    StartRoutine(StartGame());
}

// Sets the counters back and prepares the first spelling word of the level. The text goes into
// _wordResult before any letter is won, because GetLetterPosition later asks it where each
// character stands.
engine::Routine GameManagerTop::StartGame() {
    Clear();
    _currentState = TopState::Start;
    _wordIndex = 0;
    _letterIndex = 0;
    _mistakes = 0;
    _attempts = 0;
    _wordToSpell = _wordData.empty() ? nullptr : _wordData[static_cast<std::size_t>(_wordIndex)];
    _wordString = _wordToSpell != nullptr ? Translate(_wordToSpell->Word()) : std::string();
    _wordCharacters = WordCharacters(_wordString);
    if (_wordResult != nullptr) {
        _wordResult->SetText(_wordString);
    }
    if (Turns() == 0) {
        // A word with no letter to play (no record, no letter sounds, no text): nothing to
        // score, and the child chooses again.
        ShowLevelSelect();
        co_return;
    }
    if (!_playedIntro) {
        Play(SoundName::VO_TOP_TOY_LOOKS_FUN);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_TOP_TOY_LOOKS_FUN) + kPromptPause);
        // Set only after the wait, so an introduction cut short by choosing another level plays
        // again, while a completed one is not repeated by this object.
        _playedIntro = true;
    }
    SetupNextLetter();
    _timeout = 0;
    _isInitialized = true;
}

// The number of letters to play, worked out from the word's sounds and its text together. Zero
// stands for nothing to play, including no word at all; StartGame turns back on it, which is what
// lets SetupNextLetter use _wordToSpell and its lists unchecked.
std::size_t GameManagerTop::Turns() const {
    return _wordToSpell != nullptr ? LetterTurns(_wordToSpell->LetterSounds().size(), _wordString)
                                   : 0;
}

// Needs a word and a _letterIndex below Turns(). One creature, picked at random, gets the right
// sound and the others get distractors, so the right answer moves about from letter to letter.
void GameManagerTop::SetupNextLetter() {
    const auto index = static_cast<std::size_t>(_letterIndex);
    _correctSound = _wordToSpell->LetterSounds()[index];
    engine::Random& random = engine::Random::Shared();
    const int correct = random.Range(0, static_cast<int>(_munchkins.size()));
    for (std::size_t which = 0; which < _munchkins.size(); ++which) {
        const bool isCorrect = static_cast<int>(which) == correct;
        _munchkins[which]->Setup(
            isCorrect ? _correctSound : DistractorSound(_alphabetSounds, _correctSound, random),
            isCorrect);
    }
    if (_topHandle != nullptr) {
        _topHandle->Setup(_wordCharacters[index]);
        _topHandle->SetInteractable(true);
        _topHandle->SetReady(true);
    }
    // From here HandleTopSpin accepts a pull, provided _isInitialized is set as well.
    _currentState = TopState::Spin;
    Play(SoundName::VO_TOP_TOUCH_AND_SLIDE);
}

void GameManagerTop::HandleTopSpin() {
    // The top turns for a letter turn only: before the word, while the creatures answer and
    // while the word is tapped or said, a pull does nothing.
    if (_currentState != TopState::Spin || !_isInitialized) {
        if (_topHandle != nullptr) {
            _topHandle->StopSpin();
        }
        return;
    }
    StopVoiceOver();
    // The state remains Spin while the routine below runs, so locking the handle is what keeps a
    // second pull from starting a second routine.
    _topHandle->SetInteractable(false);
    StartRoutine(StopSpin(kSpinDelay));
}

// Ends the spin and lets the child hear the letter's sound and then each creature. A wrong answer
// runs it again with a longer delay, which repeats the question for the same letter.
engine::Routine GameManagerTop::StopSpin(float delay) {
    _timeout = 0;
    co_await engine::WaitSeconds(delay);
    if (_topHandle != nullptr) {
        _topHandle->StopSpin();
    }
    // Play returns which variant it chose, and the wait must be for that same one, since variants
    // may differ in length.
    const int variant = Play(SoundName::VO_TOP_LETTER_SOUND);
    co_await engine::WaitSeconds(ClipLength(SoundName::VO_TOP_LETTER_SOUND, variant) +
                                 kPromptPause);
    Play(_correctSound);
    co_await engine::WaitSeconds(ClipLength(_correctSound) + kListenPause);
    Play(SoundName::VO_TOP_TOUCH_MUNCHKIN);
    co_await engine::WaitSeconds(ClipLength(SoundName::VO_TOP_TOUCH_MUNCHKIN) + kListenPause);
    // The creatures are passed 0, 1, 2 and so on, and the wait below allows one second for each:
    // with three of them it lasts three seconds. They can be tapped only after that.
    for (std::size_t which = 0; which < _munchkins.size(); ++which) {
        _munchkins[which]->Talk(static_cast<float>(which));
    }
    co_await engine::WaitSeconds(static_cast<float>(_munchkins.size()));
    SetMunchkinsInteractable(true);
    _currentState = TopState::Munchkin;
    _timeout = 0;
}

void GameManagerTop::SetMunchkinsInteractable(bool interactable) {
    for (Munchkin* munchkin : _munchkins) {
        munchkin->SetInteractable(interactable);
    }
}

// The first tap locks all creatures at once, before its answer comes in through
// HandleMunchkinSelected, so no second one can be chosen meanwhile.
void GameManagerTop::HandleMunchkinTapped() {
    SetMunchkinsInteractable(false);
}

// Judges the chosen creature. A wrong one adds a mistake and replays the sounds, after which
// StopSpin unlocks the creatures again. A right one sends the letter to its place. Either way the
// state stays Munchkin, which HandleLetterPlaced relies on to accept the letter's arrival.
void GameManagerTop::HandleMunchkinSelected(bool isCorrect) {
    if (_currentState != TopState::Munchkin) {
        return;
    }
    _timeout = 0;
    SetMunchkinsInteractable(false);
    if (!isCorrect) {
        Play(SoundName::SFX_GENERIC_MISTAKE);
        const int variant = Play(SoundName::VO_GENERIC_MISTAKE);
        ++_mistakes;
        StartRoutine(StopSpin(ClipLength(SoundName::VO_GENERIC_MISTAKE, variant) + kMistakePause));
        return;
    }
    if (_topHandle != nullptr) {
        _topHandle->SetReady(false);
    }
    Play(SoundName::SFX_GENERIC_SUCCESS);
    Play(SoundName::VO_GENERIC_SUCCESS);
    PlaceLetter();
}

// Makes the letter just won and sends it from the top to its place in the word. The next turn
// starts only when the letter reports through OnPlaced that it has arrived.
void GameManagerTop::PlaceLetter() {
    if (!_letterSoundTemplate || _lettersParent == nullptr) {
        return;
    }
    engine::GameObject& object = _letterSoundTemplate->Instantiate(*_lettersParent);
    object.SetAsFirstSibling();
    // Named by its place in the word, so that a script or a person reading the scene finds it.
    object.SetName("Letter" + std::to_string(_letterIndex));
    auto* letter = object.GetComponent<LetterSound>();
    if (letter == nullptr) {
        return;
    }
    if (_topHandle != nullptr) {
        // The starting point has to be set before Place gives the letter its target, so that it
        // sets out from the top.
        object.GetTransform().SetPosition(_topHandle->GetLetterPosition());
    }
    letter->Setup(_correctSound, _wordCharacters[static_cast<std::size_t>(_letterIndex)]);
    letter->Place(GetLetterPosition());
    letter->OnPlaced.Subscribe(*this, [this] { HandleLetterPlaced(); });
    letter->OnSelected.Subscribe(*this, [this] { HandleLetterSelected(); });
    // Letters are kept in the order won, so an index in this list is also a place in the word. The
    // entries are weak and may outlive their objects.
    _letters.emplace_back(letter);
}

// The target lies over the current character: x comes from that character's centre, y from the
// text object, and z is 0. Without a result text the manager's own position is used.
engine::Vec3 GameManagerTop::GetLetterPosition() const {
    if (_wordResult == nullptr) {
        return GetTransform().Position();
    }
    const engine::Vec2 centre =
        _wordResult->CharacterCentre(static_cast<std::size_t>(_letterIndex));
    return {centre.x, _wordResult->GetTransform().Position().y, 0};
}

void GameManagerTop::HandleLetterPlaced() {
    if (_currentState != TopState::Munchkin) {
        return;
    }
    // For a word of three turns, the first two letters raise the index to 1 and 2 and start
    // another turn. The third raises it to 3, which ends the spinning and moves on to tapping.
    ++_letterIndex;
    if (static_cast<std::size_t>(_letterIndex) < Turns()) {
        SetupNextLetter();
        return;
    }
    Play(SoundName::VO_TOP_TAP_LETTERS);
    // The same index now counts taps, starting again at the first letter. Only that letter is
    // unlocked; each tap unlocks the next, which keeps the tapping in spelling order.
    _letterIndex = 0;
    _timeout = 0;
    _currentState = TopState::Letters;
    if (LetterSound* first = LetterAt(0)) {
        first->SetInteractable(true);
    }
}

// Null means either an index outside the list or a letter whose object is gone, so callers need
// one check for both.
LetterSound* GameManagerTop::LetterAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _letters.size()
               ? _letters[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

void GameManagerTop::HandleLetterSelected() {
    if (_currentState != TopState::Letters) {
        return;
    }
    _timeout = 0;
    ++_letterIndex;
    // After the last letter there is no next one, and that is the sign to go on to saying the
    // word.
    if (LetterSound* next = LetterAt(_letterIndex)) {
        next->SetInteractable(true);
        return;
    }
    _letterIndex = 0;
    StartRoutine(AskToSay(1, true));
}

// The first request has its own prompt; a repeat uses a listening prompt followed by the question.
// The state becomes Talk only at the end, so a result that comes in before the word step is ready
// is ignored.
engine::Routine GameManagerTop::AskToSay(float delay, bool firstTime) {
    _timeout = 0;
    co_await engine::WaitSeconds(delay);
    if (firstTime) {
        Play(SoundName::VO_TOP_MICROPHONE_SAY);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_TOP_MICROPHONE_SAY) + kPromptPause);
    } else {
        const int variant = Play(SoundName::VO_TOP_LISTEN);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_TOP_LISTEN, variant) + kPromptPause);
        Play(SoundName::VO_HARE_CAN_YOU_SAY);
        co_await engine::WaitSeconds(ClipLength(SoundName::VO_HARE_CAN_YOU_SAY) + kPromptPause);
    }
    StartWordStep();
    _timeout = 0;
    _currentState = TopState::Talk;
}

void GameManagerTop::StartWordStep() {
    if (_wordSpelling == nullptr || _wordToSpell == nullptr) {
        return;
    }
    // A word may come without a picture record. It is then set up with no sound and without a new
    // sprite.
    const auto& picture = _wordToSpell->ImageSound();
    _wordSpelling->SetWordToSpell(_wordString, _wordToSpell->PossibleRecognitions(),
                                  picture != nullptr ? picture->Sound() : SoundName::NO_SOUND);
    if (picture != nullptr && _pictures != nullptr) {
        _wordSpelling->SetWordSprite(_pictures->Picture(picture->Sprite()));
    }
}

void GameManagerTop::HandleWordSpelling(bool isSuccess) {
    if (_currentState != TopState::Talk) {
        return;
    }
    if (isSuccess) {
        Play(SoundName::VO_GENERIC_SUCCESS);
        StartRoutine(EndGame(0));
        return;
    }
    const int variant = Play(SoundName::VO_GENERIC_MISTAKE);
    ++_mistakes;
    ++_attempts;
    // The limit counts repeats, not tries. If kSayAttempts were 2, the first two failures would
    // ask again and the third would end the game. Ending this way is not a failure in itself: the
    // mistakes made decide that in PlaySucceeded.
    if (_attempts <= kSayAttempts) {
        StartRoutine(
            AskToSay(ClipLength(SoundName::VO_GENERIC_MISTAKE, variant) + kMistakePause, false));
        return;
    }
    _attempts = 0;
    StartRoutine(EndGame(0));
}

// The level's limit is inclusive: with a limit of 3, three mistakes still pass and four do not.
// Wrong creatures and failed attempts at saying the word count alike. Without a level the answer
// is false, which also covers the use of _currentLevel in EndGame.
bool GameManagerTop::PlaySucceeded() const {
    return _currentLevel != nullptr && _currentLevel->FailuresMax() >= _mistakes;
}

// Only a play within the mistake limit completes the level for the current player, but every play
// that ends here is recorded and logged. This happens before the first wait, so choosing another
// level or leaving during the closing words does not lose the result.
engine::Routine GameManagerTop::EndGame(float delay) {
    // Stops the reminders in Update, which would otherwise talk over the ending.
    _isInitialized = false;
    if (PlaySucceeded()) {
        const SaveGameManager* saves = SaveGameManager::Instance();
        if (const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr) {
            player->CompleteLevel(*_currentLevel);
        }
    }
    RecordPlay();
    LogLevelCompleted();
    co_await engine::WaitSeconds(delay);
    Play(SoundName::VO_GENERIC_FINISH);
    co_await engine::WaitSeconds(_endGameDelay);
    ShowLevelSelect();
}

// Repeats the prompt for the current step when TIMEOUT_DELAY seconds pass without progress. The
// handlers and routines set _timeout back to 0 as the play moves on, so the count measures idle
// time.
void GameManagerTop::Update() {
    GameManagerBase::Update();
    if (!_isInitialized) {
        return;
    }
    _timeout += GetEngine().Clock().DeltaTime();
    if (_timeout < TIMEOUT_DELAY) {
        return;
    }
    switch (_currentState) {
        case TopState::Letters:
            Play(SoundName::VO_TOP_TAP_LETTERS);
            break;
        case TopState::Munchkin:
            Play(SoundName::VO_TOP_TOUCH_MUNCHKIN);
            break;
        case TopState::Spin:
            Play(SoundName::VO_TOP_TOUCH_AND_SLIDE);
            break;
        // These states have no reminder of their own, but the timer still starts over.
        case TopState::Start:
        case TopState::Talk:
            break;
    }
    _timeout = 0;
}

// Removes what the last play left: the placed letters, the word step and the shown text. Letters
// already gone are skipped through their weak references, and the list is emptied so that LetterAt
// finds only letters of the new word.
void GameManagerTop::Clear() {
    for (const auto& weak : _letters) {
        // Its subscriptions end with it.
        if (LetterSound* letter = weak.Get()) {
            Destroy(letter->GetGameObject());
        }
    }
    _letters.clear();
    if (_wordSpelling != nullptr) {
        _wordSpelling->Clear();
    }
    if (_wordResult != nullptr) {
        _wordResult->SetText("");
    }
}

}  // namespace tovik
