/*
 * Runs a book as a chain of routines and callbacks. SetupBook starts the first page; ReadPage
 * hands over to OnPageRead, which asks a question, turns the page or ends the book. A question and
 * a plain turn both finish in ShowNextPage, whose animation event leads back through
 * HandlePageFlipped to ReadPage. _currentPage, _currentPageIndex and _mistakes carry the state
 * from step to step, so SetupBook must come first.
 */
#include "src/games/faces/GameManagerFaces.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/content/BookRecords.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/StageData.h"
#include "src/games/faces/FacesRules.h"
#include "src/games/faces/PagePicture.h"
#include "src/games/faces/UIEmotionQuestion.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

namespace tovik {
namespace {

// What the end of the page-turn animation is called.
constexpr std::string_view kPageFlippedEvent = "PageFlipped";

}  // namespace

void GameManagerFaces::Wire(const Parts& parts) {
    _bookPage = parts.bookPage;
    _emotionQuestion = parts.emotionQuestion;
    _voiceoverToggle = parts.voiceoverToggle;
    _nextPageButton = parts.nextPageButton;
    _animator = parts.animator;
    CheckWired("GameManagerFaces");
}

// _gameData is listed although Wire does not set it: while it is null, SetupBook ignores every
// book chosen.
std::vector<std::string_view> GameManagerFaces::MissingReferences() const {
    return Unset({{"_gameData", _gameData.get()},
                  {"_bookPage", _bookPage},
                  {"_emotionQuestion", _emotionQuestion},
                  {"_voiceoverToggle", _voiceoverToggle},
                  {"_nextPageButton", _nextPageButton},
                  {"_animator", _animator}});
}

void GameManagerFaces::Awake() {
    // Seconds between the end of a book and the next play; OnPageRead passes it to EndGame.
    _endGameDelay = 4;
    GameManagerBase::Awake();
}

void GameManagerFaces::Start() {
    GameManagerBase::Start();
    if (MainManager* main = MainManager::Instance()) {
        main->OnBookSelected.Subscribe(
            *this, [this](const std::shared_ptr<const BookData>& book) { SetupBook(book); });
    }
    if (_emotionQuestion != nullptr) {
        _emotionQuestion->OnAnswer.Subscribe(
            *this, [this](bool isCorrect) { HandleQuestionAnsered(isCorrect); });
    }
    if (_nextPageButton != nullptr) {
        _nextPageButton->OnClick.Subscribe(*this, [this] { HandleNextClicked(); });
        SetNextButtonShown(false);
    }
    if (_animator != nullptr) {
        // Other event names are ignored. This one carries the game on after ShowNextPage has
        // started a turn.
        _animator->OnAnimationEvent.Subscribe(*this, [this](std::string_view name) {
            if (name == kPageFlippedEvent) {
                HandlePageFlipped();
            }
        });
    }
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    // With no save manager or no current player the toggle starts on; otherwise it starts at the
    // player's own setting.
    if (_voiceoverToggle != nullptr) {
        _voiceoverToggle->SetIsOn(player == nullptr || player->AudioOn(), false);
    }
}

void GameManagerFaces::OnDestroy() {
    GameManagerBase::OnDestroy();
    // ReadPage may have been cut short with its override still set, so it is lifted here as well
    // as in OnPageRead.
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->SetVoiceOverOverride(std::nullopt);
    }
}

void GameManagerFaces::Reset() {
    SetVoiceOverToggleShown(true);
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::BookSelect);
    }
    SetBookShown(false);
}

bool GameManagerFaces::PlaySucceeded() const {
    // Before the first book there is no level to judge by, which counts as not succeeded.
    return _currentLevel != nullptr && BookSucceeded(*_currentLevel, _mistakes);
}

void GameManagerFaces::SetupBook(const std::shared_ptr<const BookData>& bookData) {
    if (bookData == nullptr || _gameData == nullptr) {
        return;
    }
    // The toggle is hidden while a book is open and comes back in Reset, so the choice made before
    // the book holds for all its pages.
    SetVoiceOverToggleShown(false);
    _currentBook = bookData;
    _currentPageIndex = 0;
    _mistakes = 0;
    SetBookShown(true);
    _currentPage = _currentBook->GetPage(0);
    // The level and its feelings must be set before reading starts, since OnPageRead picks its
    // next step from them.
    _currentLevel = _gameData->MainStageData().GetLevelData(MainSkillScore());
    _unlockedEmotions = UnlockedEmotionsOf(*_currentLevel);
    LogGameStarted();
    // No page turn comes before the first page, so the handler is called directly instead of
    // waiting for the event.
    HandlePageFlipped();
}

void GameManagerFaces::HandlePageFlipped() {
    if (_currentPage == nullptr) {
        return;
    }
    if (_bookPage != nullptr) {
        _bookPage->SetPicture(_currentPage->Sprite());
    }
    StartRoutine(ReadPage());
}

engine::Routine GameManagerFaces::ReadPage() {
    // The routine keeps its own share of the page, so the sounds it loops over stay alive across
    // the waits.
    const std::shared_ptr<const BookPageData> page = _currentPage;
    SoundManager* sounds = SoundManager::Instance();
    if (sounds != nullptr) {
        // With no toggle the narration is on. The override lasts until OnPageRead lifts it, so
        // questions and feedback play without it.
        sounds->SetVoiceOverOverride(_voiceoverToggle == nullptr || _voiceoverToggle->IsOn());
    }
    co_await engine::WaitSeconds(kPageDelay);
    for (const SoundName segment : page->Sounds()) {
        if (sounds != nullptr) {
            sounds->PlaySound(segment, 0, false);
        }
        // The button appears only after the piece has had time to finish: a clip of 3 seconds
        // gives a wait of 3.2. The last piece waits for a tap too.
        co_await engine::WaitSeconds(ClipLength(segment) + kPromptGap);
        // Cleared before the button shows, so a tap left over from earlier cannot skip this piece.
        _nextClicked = false;
        waitingForNext_ = true;
        SetNextButtonShown(true);
        co_await engine::WaitUntil([this] { return _nextClicked; });
        _nextClicked = false;
        waitingForNext_ = false;
        SetNextButtonShown(false);
        if (sounds != nullptr) {
            sounds->StopVoiceOver();
        }
    }
    OnPageRead();
}

void GameManagerFaces::OnPageRead() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->SetVoiceOverOverride(std::nullopt);
    }
    const int pageCount = _currentBook != nullptr ? _currentBook->PageCount() : 0;
    switch (
        StepAfterPage(_currentPageIndex, pageCount, _currentPage->Emotion(), _unlockedEmotions)) {
        case AfterPage::Ask:
            AskEmotion();
            break;
        case AfterPage::TurnPage:
            ShowNextPage();
            break;
        case AfterPage::EndBook:
            StartRoutine(EndGame(_endGameDelay));
            break;
    }
}

void GameManagerFaces::AskEmotion() {
    const DataManager* data = DataManager::Instance();
    const BookPageData& page = *_currentPage;
    const std::optional<Emotion> wrong =
        data != nullptr ? ChooseWrongEmotion(page.Emotion(), page.Gender(), page.Plural(), *data,
                                             engine::Random::Shared())
                        : std::nullopt;
    // An empty `wrong` also covers a missing DataManager, so `data` is known to be set below. When
    // no question can be put, the page simply turns.
    if (!wrong || _emotionQuestion == nullptr) {
        ShowNextPage();
        return;
    }
    // Both faces use the page's own gender and number, so the feeling is what tells them apart.
    _emotionQuestion->Show(data->GetEmotionSprite(page.Emotion(), page.Gender(), page.Plural()),
                           data->GetEmotionSprite(*wrong, page.Gender(), page.Plural()),
                           page.Question());
}

// Right or wrong, the explanation follows and the page turns; a mistake adds to the count that
// PlaySucceeded judges.
void GameManagerFaces::HandleQuestionAnsered(bool isCorrect) {
    SoundName feedback = SoundName::VO_GENERIC_SUCCESS;
    if (!isCorrect) {
        ++_mistakes;
        feedback = SoundName::VO_GENERIC_MISTAKE;
    }
    Play(feedback);
    StartRoutine(ShowCorrectAnswer(ClipLength(feedback) + kPromptGap));
}

// Each wait covers the clip just started plus the gap. With an answer of 2 seconds and a word of
// 1, the question hides 2.2 + 1.2 = 3.4 seconds after `delay` has passed.
engine::Routine GameManagerFaces::ShowCorrectAnswer(float delay) {
    const BookPageData& page = *_currentPage;
    const DataManager* data = DataManager::Instance();
    const SoundName word = data != nullptr
                               ? data->GetEmotionSound(page.Emotion(), page.Gender(), page.Plural())
                               : SoundName::NO_SOUND;
    co_await engine::WaitSeconds(delay);
    Play(page.Answer());
    co_await engine::WaitSeconds(ClipLength(page.Answer()) + kPromptGap);
    Play(word);
    co_await engine::WaitSeconds(ClipLength(word) + kPromptGap);
    if (_emotionQuestion != nullptr) {
        _emotionQuestion->Hide();
    }
    ShowNextPage();
}

// Only starts the turn: the old picture stays up until the event at the end of the animation calls
// HandlePageFlipped, which shows and reads the page fetched here.
void GameManagerFaces::ShowNextPage() {
    ++_currentPageIndex;
    if (_animator != nullptr) {
        _animator->SetTrigger("Flip");
    }
    _currentPage = _currentBook->GetPage(_currentPageIndex);
}

engine::Routine GameManagerFaces::EndGame(float delay) {
    // Recorded before the wait, so the record does not depend on the pause running to its end.
    RecordPlay();
    co_await engine::WaitSeconds(delay);
    BeginPlay();
}

void GameManagerFaces::SetVoiceOverToggleShown(bool shown) {
    if (_voiceoverToggle != nullptr) {
        _voiceoverToggle->GetGameObject().SetActive(shown);
    }
}

void GameManagerFaces::SetNextButtonShown(bool shown) {
    if (_nextPageButton != nullptr) {
        _nextPageButton->GetGameObject().SetActive(shown);
    }
}

void GameManagerFaces::SetBookShown(bool shown) {
    if (_animator != nullptr) {
        _animator->SetBool("Show", shown);
    }
}

}  // namespace tovik
