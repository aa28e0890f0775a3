/*
 * Controls the reading of rhymes as a chain of routines: a button handler starts one, the routine
 * for an age group or a rhyme takes the choice as its argument, and the fades are routines too.
 * The choice in force is kept in the current age group, rhyme and paragraph, which the read-only
 * accessors expose. Reading has its own handle, so whether it is running can be asked at any time.
 * The paragraph on screen is held as a body text state plus a list of word details, and the two
 * describe the same text.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "src/core/Wiring.h"
#include "src/enums/Enumerations.h"
#include "src/games/common/GameManagerBase.h"
#include "src/games/rhymes/RhymeBodyText.h"
#include "src/games/rhymes/RhymeWordDetails.h"

namespace engine::ui {
class Button;
class Image;
class OpacityGroup;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace tovik {

// Only pointers to these two appear here, so the incomplete types are enough; code that looks
// inside them needs their own headers.
class RhymeData;
class RhymePicture;

// Rhymes and songs to read: the child picks an age group, then a rhyme of it, and reads it one
// paragraph at a time — along with its recording, following a ball that hops from word to word
// (the youngest), or turning the pages by hand. Three panels fade into one another; there is
// no score and no end.
class GameManagerRhymes : public GameManagerBase, public Wired {
public:
    using AgeGroup = RhymeAgeGroup;
    static constexpr int kTextTop = 375;
    static constexpr float kFadeSpeed = 1;
    static constexpr float kBallLead = 25;
    static constexpr float kBallHop = 25;
    static constexpr float kBallFadeIn = 0.5f;
    static constexpr float kHiddenRhymePause = 0.5f;
    static constexpr float kEndPause = 1;

    // Hands over the scene's objects in one go for Wire. The pointers have no default values, so
    // create it with braces: a field left out is then null instead of indeterminate.
    struct Parts {
        engine::ui::OpacityGroup* ageGroupSelectUI;
        engine::ui::OpacityGroup* rhymeSelectUI;
        engine::ui::OpacityGroup* rhymeUI;
        engine::ui::Text* ageGroupText;
        engine::GameObject* rhymeSelectListTransform;
        engine::ui::ScrollView* rhymeListScrollRect;
        engine::ui::Button* skipTextButton;
        engine::ui::Text* rhymeTitleText;
        engine::ui::Text* rhymeBodyText;
        engine::ui::Text* instructionText;
        engine::ui::Text* authorText;
        RhymePicture* rhymeImage;
        engine::ui::RectTransform* ballRect;
        engine::ui::Image* ballImage;
        engine::GameObject* dropRhymesToggleObject;
        std::vector<engine::ui::Button*> ageGroupButtons;  // in the order of the age groups
        std::vector<engine::ui::Button*> backToAgeGroupButtons;
        engine::ui::Button* backToRhymeSelectButton;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    // Both templates stay empty until assigned and are not part of Parts, so calling Wire with a
    // full set of parts does not supply them.
    std::optional<engine::Template> _rhymeListItemImageLeft;
    std::optional<engine::Template> _rhymeListItemImageRight;
    bool _timingsEditor = false;

    // The header of the rhyme list; not translated.
    static std::string AgeGroupHeader(AgeGroup ageGroup);

    // These handlers return nothing and only hand a routine to StartRoutine, so a caller must not
    // assume that the new panel is already showing when the call returns.
    void SelectAgeGroup01() { StartRoutine(SelectAgeGroup(AgeGroup::AGES_0_1)); }
    void SelectAgeGroup12() { StartRoutine(SelectAgeGroup(AgeGroup::AGES_1_2)); }
    void SelectAgeGroup23() { StartRoutine(SelectAgeGroup(AgeGroup::AGES_2_3)); }
    void SelectAgeGroup34() { StartRoutine(SelectAgeGroup(AgeGroup::AGES_3_4)); }
    void SelectAgeGroup45() { StartRoutine(SelectAgeGroup(AgeGroup::AGES_4_5)); }
    void SelectSingAndLearn23() { StartRoutine(SelectAgeGroup(AgeGroup::SING_2_3)); }
    void SelectSingAndLearn45() { StartRoutine(SelectAgeGroup(AgeGroup::SING_4_5)); }
    void BackToAgeGroupUI() { StartRoutine(ReturnToAgeGroupUI()); }
    void BackToRhymeSelectUI() { StartRoutine(ReturnToRhymeSelectUI()); }
    void OnSkipText();

    // Shows a paragraph (or, without one, the text on screen again) with the word from
    // `highlightStart` to `highlightEnd` highlighted for the youngest; -1 for none.
    void ProcessBodyText(const std::optional<std::u32string>& text, int highlightStart,
                         int highlightEnd);
    void GetWordDetails();
    void OnDropRhymesToggle(bool isOn);

    // Refers to the live list, not a copy; copy it if it must outlast a change of the text.
    const std::vector<WordDetail>& WordDetails() const { return _wordDetails; }
    // Null until a rhyme has been set. The reference follows the member, so copy the pointer to
    // hold on to one particular rhyme.
    const std::shared_ptr<RhymeData>& CurrentRhyme() const { return _currentRhymeData; }
    AgeGroup CurrentAgeGroup() const { return _currentAgeGroup; }
    int CurrentParagraph() const { return _currentParagraph; }
    int TextTop() const { return _rhymeTextRectransformTop; }
    // Asks the routine handle instead of keeping a separate flag, so there is no second value to
    // keep in step when reading ends or is stopped.
    bool IsReading() const { return readingRoutine_.IsRunning(); }
    // Null means that no timings are held, while a pointer to an empty vector means that they are
    // held but have no entries yet. The pointer leads into the member, so do not keep it across a
    // reset or reassignment.
    const std::vector<float>* CapturedTimings() const { return _timings ? &*_timings : nullptr; }

    engine::Vec2 GetRhymeTopLeftStart() const;
    engine::Vec2 GetRhymeBottomRightEnd() const;
    engine::Vec2 GetWordTopCenter(int rectIndex) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Music calls made through the base class have no effect in this game, because both overrides
    // are empty.
    void PlayMusic() override {}
    void StopMusic() override {}
    void Reset() override;
    engine::Routine EndGame(float delay) override;
    // Lends the level without sharing ownership; null as long as _currentLevel is unset.
    const LevelData* CurrentLevel() const override { return _currentLevel.get(); }

private:
    engine::Routine SelectAgeGroup(AgeGroup ageGroup);
    engine::Routine ReturnToAgeGroupUI();
    engine::Routine ReturnToRhymeSelectUI();
    // Takes the shared pointer by value, so the routine holds its own share of the rhyme and does
    // not depend on _currentRhymeData staying the same while it is suspended.
    engine::Routine SelectRhyme(std::shared_ptr<RhymeData> rhymeData);
    engine::Routine StartAudio();
    engine::Routine StartFollowAlong();
    engine::Routine FadeUI(engine::ui::OpacityGroup* uiPanel, bool fadeIn, float delay);
    engine::Routine FadeUIOut();
    engine::Routine FadeAgeGroupUI(bool fadeIn, float delay);
    engine::Routine FadeRhymeSelectUI(bool fadeIn, float delay);
    engine::Routine FadeRhymeUI(bool fadeIn, float delay);
    void HideUI();
    // Static, so it can touch only the panel it is given and none of the game's state.
    static void HideUI(engine::ui::OpacityGroup* uiPanel, bool fadeIn);
    // One frame of a fade; true once it has reached its target.
    bool StepFade(engine::ui::OpacityGroup& uiPanel, bool fadeIn, float deltaTime);

    void StopReading();
    void StopRecording();
    void ShowSkipButton(bool shown);
    void DisplayBody();
    void ApplyOrientationLayout();
    void CaptureTimings();
    bool NextPieceIsHiddenRhyme(std::size_t rectangle) const;
    std::vector<std::shared_ptr<RhymeData>> RhymesOf(AgeGroup ageGroup) const;
    std::string PlayerName() const;

    engine::ui::OpacityGroup* _ageGroupSelectUI = nullptr;
    engine::ui::OpacityGroup* _rhymeSelectUI = nullptr;
    engine::ui::OpacityGroup* _rhymeUI = nullptr;
    engine::ui::Text* _ageGroupText = nullptr;
    engine::GameObject* _rhymeSelectListTransform = nullptr;
    engine::ui::ScrollView* _rhymeListScrollRect = nullptr;
    engine::ui::Button* _skipTextButton = nullptr;
    engine::ui::Text* _rhymeTitleText = nullptr;
    engine::ui::Text* _rhymeBodyText = nullptr;
    engine::ui::Text* _instructionText = nullptr;
    engine::ui::Text* _authorText = nullptr;
    RhymePicture* _rhymeImage = nullptr;
    engine::ui::RectTransform* _ballRect = nullptr;
    engine::ui::Image* _ballImage = nullptr;
    engine::GameObject* _dropRhymesToggleObject = nullptr;
    std::vector<engine::ui::Button*> _ageGroupButtons;
    std::vector<engine::ui::Button*> _backToAgeGroupButtons;
    engine::ui::Button* _backToRhymeSelectButton = nullptr;

    engine::ui::RectTransform* _rhymeBodyBox = nullptr;
    engine::ui::RectTransform* _rhymeImageBox = nullptr;
    engine::ui::RectTransform* _instructionBox = nullptr;
    engine::ui::RectTransform* _authorBox = nullptr;

    std::shared_ptr<const LevelData> _currentLevel;
    AgeGroup _currentAgeGroup = AgeGroup::AGES_0_1;
    std::shared_ptr<RhymeData> _currentRhymeData;
    engine::RoutineHandle readingRoutine_;
    int _currentParagraph = 0;
    // Starts at kTextTop, 375, which is what TextTop reports until the layout changes it.
    int _rhymeTextRectransformTop = kTextTop;
    float _rhymeTime = 0;
    // Optional so that "no timings" stays distinct from "none captured so far"; CapturedTimings
    // relies on that difference.
    std::optional<std::vector<float>> _timings;
    // Two flags instead of one give a third state: both false at the start, when neither
    // orientation has been recorded.
    bool _isScreenOrientationPortrait = false;
    bool _isScreenOrientationLandscape = false;
    bool primaryWasDown_ = false;
    bool secondaryWasDown_ = false;

    // Its highlight and hidden rhyme starts are indexes into its own characters, so replacing the
    // characters means renewing those positions as well.
    BodyTextState body_;
    std::vector<WordDetail> _wordDetails;
};

}  // namespace tovik
