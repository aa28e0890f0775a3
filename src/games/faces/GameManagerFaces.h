#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "src/core/Wiring.h"
#include "src/enums/Enumerations.h"
#include "src/games/common/GameManagerBase.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace tovik {

class BookData;
class BookPageData;
class PagePicture;
class UIEmotionQuestion;

// Picture books about feelings. The child picks a book; each page is read aloud a piece at a
// time, the child tapping "next" after each piece; after a page whose feeling the child's level
// has unlocked, two faces are offered and the voice asks which shows it, then explains and
// names the feeling before the page turns. The last page scores the book for the game's
// skill, and the choice of books opens again.
//
// The story voice can be switched off while a book is chosen; it silences the narration only,
// never the questions and feedback, and never changes the child's own sound setting.
class GameManagerFaces : public GameManagerBase, public Wired {
public:
    static constexpr float kPageDelay = 0.5f;
    static constexpr float kPromptGap = 0.2f;

    struct Parts {
        PagePicture* bookPage;
        UIEmotionQuestion* emotionQuestion;
        engine::ui::Toggle* voiceoverToggle;
        engine::ui::Button* nextPageButton;
        engine::anim::Animator* animator;
    };
    void Wire(const Parts& parts);
    std::vector<std::string_view> MissingReferences() const override;

    PagePicture* _bookPage = nullptr;
    UIEmotionQuestion* _emotionQuestion = nullptr;
    engine::ui::Toggle* _voiceoverToggle = nullptr;
    engine::ui::Button* _nextPageButton = nullptr;
    engine::anim::Animator* _animator = nullptr;

    void SetupBook(const std::shared_ptr<const BookData>& bookData);
    // The end of the page-turn animation: the new page is shown and read.
    void HandlePageFlipped();

    const std::shared_ptr<const BookData>& CurrentBook() const { return _currentBook; }
    int CurrentPageIndex() const { return _currentPageIndex; }
    int Mistakes() const { return _mistakes; }
    const std::vector<Emotion>& UnlockedEmotions() const { return _unlockedEmotions; }
    bool IsWaitingForNext() const { return waitingForNext_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void PlayMusic() override {}
    void StopMusic() override {}
    void Reset() override;
    engine::Routine EndGame(float delay) override;
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }
    bool PlaySucceeded() const override;

private:
    void ShowNextPage();
    engine::Routine ReadPage();
    void HandleNextClicked() { _nextClicked = true; }
    void OnPageRead();
    void AskEmotion();
    void HandleQuestionAnsered(bool isCorrect);
    engine::Routine ShowCorrectAnswer(float delay);
    void SetVoiceOverToggleShown(bool shown);
    void SetNextButtonShown(bool shown);
    void SetBookShown(bool shown);

    std::shared_ptr<const LevelData> _currentLevel;
    std::vector<Emotion> _unlockedEmotions;
    std::shared_ptr<const BookData> _currentBook;
    std::shared_ptr<const BookPageData> _currentPage;
    int _currentPageIndex = 0;
    int _mistakes = 0;
    bool _nextClicked = false;
    bool waitingForNext_ = false;
};

}  // namespace tovik
