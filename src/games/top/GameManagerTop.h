#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "src/core/Wiring.h"
#include "src/enums/SoundName.h"
#include "src/games/common/GameManagerBase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class PictureLibrary;
class WorldText;
}  // namespace engine::ui

namespace tovik {

class LetterSound;
class Munchkin;
class SpellingWordData;
class TopHandle;
class WordSpelling;

enum class TopState { Start = 0, Spin = 1, Munchkin = 2, Letters = 3, Talk = 4 };

// Spin the top, find who makes the letter's sound. A word is shown; for each of its letters
// the child pulls the top's handle, hears the letter's sound and picks, among the creatures,
// the one that makes it; the letter then flies to its place in the word. With the word
// complete the child taps its letters in order and says it. The microphone check comes
// first, then the level select, which follows every word.
class GameManagerTop : public GameManagerBase, public Wired {
public:
    static constexpr float kSpinDelay = 2;
    static constexpr float kPromptPause = 0.2f;
    static constexpr float kListenPause = 1;
    static constexpr float kMistakePause = 0.5f;
    static constexpr float kLevelMenuDelay = 1;
    static constexpr int kSayAttempts = 2;

    struct Parts {
        WordSpelling* wordSpelling;
        engine::Template letterSoundTemplate;
        engine::GameObject* lettersParent;
        engine::ui::WorldText* wordResult;
        TopHandle* topHandle;
        std::vector<Munchkin*> munchkins;
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    WordSpelling* _wordSpelling = nullptr;
    std::optional<engine::Template> _letterSoundTemplate;
    engine::GameObject* _lettersParent = nullptr;
    engine::ui::WorldText* _wordResult = nullptr;
    TopHandle* _topHandle = nullptr;
    std::vector<Munchkin*> _munchkins;
    // Where the word's picture comes from.
    engine::ui::PictureLibrary* _pictures = nullptr;
    // Where wrong creatures' sounds are drawn from.
    std::vector<SoundName> _alphabetSounds;

    // What a scenario or a screenshot looks at.
    TopState State() const { return _currentState; }
    const std::string& WordString() const { return _wordString; }
    int LetterIndex() const { return _letterIndex; }
    int Mistakes() const { return _mistakes; }
    SoundName CorrectSound() const { return _correctSound; }
    const std::vector<engine::Weak<LetterSound>>& Letters() const { return _letters; }
    const std::shared_ptr<const LevelData>& CurrentLevelData() const { return _currentLevel; }

protected:
    void Start() override;
    void Update() override;
    void Reset() override;
    engine::Routine EndGame(float delay) override;
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }
    bool PlaySucceeded() const override;

private:
    void HandlePreflightResult(bool isSuccess);
    engine::Routine DelayedLevelMenu();
    void ShowLevelSelect();
    void SetupLevel(const std::shared_ptr<const LevelData>& level);
    engine::Routine StartGame();
    void SetupNextLetter();
    void HandleTopSpin();
    engine::Routine StopSpin(float delay);
    void HandleMunchkinTapped();
    void HandleMunchkinSelected(bool isCorrect);
    void PlaceLetter();
    engine::Vec3 GetLetterPosition() const;
    void HandleLetterPlaced();
    void HandleLetterSelected();
    engine::Routine AskToSay(float delay, bool firstTime);
    void StartWordStep();
    void HandleWordSpelling(bool isSuccess);
    void SetMunchkinsInteractable(bool interactable);
    void Clear();
    std::size_t Turns() const;
    LetterSound* LetterAt(int index) const;

    std::shared_ptr<const LevelData> _currentLevel;
    std::vector<std::shared_ptr<const SpellingWordData>> _wordData;
    std::shared_ptr<const SpellingWordData> _wordToSpell;
    // The scene ends letters with itself; only live ones are touched.
    std::vector<engine::Weak<LetterSound>> _letters;
    std::string _wordString;
    std::vector<std::string> _wordCharacters;
    SoundName _correctSound = SoundName::NO_SOUND;
    TopState _currentState = TopState::Start;
    bool _playedIntro = false;
    int _wordIndex = 0;
    int _letterIndex = 0;
    int _mistakes = 0;
    int _attempts = 0;
};

}  // namespace tovik
