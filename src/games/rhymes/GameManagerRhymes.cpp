/*
 * Runs the rhymes game as three panels that fade into one another: age groups, the list of rhymes
 * and the rhyme itself. Choosing a group builds the list, and choosing a rhyme starts SelectRhyme,
 * which fills the reading panel and then follows a recording, lets a ball hop from word to word,
 * or waits for taps on the skip button. The routine that reads is kept in readingRoutine_, so that
 * leaving the panel can stop it. The text on screen comes from body_, and the rectangles in
 * _wordDetails are measured from it again each frame, as the layout may turn with the device.
 */
#include "src/games/rhymes/GameManagerRhymes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/RhymeConstants.h"
#include "src/content/RhymeData.h"
#include "src/content/StageData.h"
#include "src/games/rhymes/DropRhymesToggle.h"
#include "src/games/rhymes/RhymeListItem.h"
#include "src/games/rhymes/RhymePicture.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

using engine::Vec2;
using engine::ui::OpacityGroup;

// Stands in for the child's name in a rhyme when there is no current player or the player has no
// name.
constexpr std::string_view kPlaceholderName = "Test";
constexpr int kInstructionInset = 50;
constexpr int kNoInstructionInset = 75;

// The groups whose words are highlighted, and which get the ball when a rhyme has no recording.
bool IsYoungest(RhymeAgeGroup group) {
    return group == RhymeAgeGroup::AGES_0_1 || group == RhymeAgeGroup::AGES_1_2;
}

// Eases from one value to the other with no speed at either end, for u from 0 to 1: a quarter of
// the way in time is 3/16 - 2/64, about 16 % of the way in value.
float Smoothstep(float from, float to, float u) {
    return from + (to - from) * (3 * u * u - 2 * u * u * u);
}

// Null both without a save manager and without a current player, so callers have one case to
// handle.
std::shared_ptr<PlayerData> Player() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    return saves != nullptr ? saves->CurrentPlayer() : nullptr;
}

// An empty text counts as blank too. The range from '\t' to '\r' takes in tab, line feed, vertical
// tab, form feed and carriage return.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// The game data and the two list entry templates are not among the parts, although
// MissingReferences asks for them, so they have to be set separately.
void GameManagerRhymes::Wire(Parts parts) {
    _ageGroupSelectUI = parts.ageGroupSelectUI;
    _rhymeSelectUI = parts.rhymeSelectUI;
    _rhymeUI = parts.rhymeUI;
    _ageGroupText = parts.ageGroupText;
    _rhymeSelectListTransform = parts.rhymeSelectListTransform;
    _rhymeListScrollRect = parts.rhymeListScrollRect;
    _skipTextButton = parts.skipTextButton;
    _rhymeTitleText = parts.rhymeTitleText;
    _rhymeBodyText = parts.rhymeBodyText;
    _instructionText = parts.instructionText;
    _authorText = parts.authorText;
    _rhymeImage = parts.rhymeImage;
    _ballRect = parts.ballRect;
    _ballImage = parts.ballImage;
    _dropRhymesToggleObject = parts.dropRhymesToggleObject;
    _ageGroupButtons = std::move(parts.ageGroupButtons);
    _backToAgeGroupButtons = std::move(parts.backToAgeGroupButtons);
    _backToRhymeSelectButton = parts.backToRhymeSelectButton;
    CheckWired("GameManagerRhymes");
}

std::vector<std::string_view> GameManagerRhymes::MissingReferences() const {
    // Start pairs buttons and age groups by position, so a list with fewer or more than seven
    // counts as missing. For entries that are not pointers, this stands for "present" and null for
    // "missing".
    constexpr std::size_t kAgeGroups = 7;
    return Unset({{"_gameData", _gameData.get()},
                  {"_ageGroupSelectUI", _ageGroupSelectUI},
                  {"_rhymeSelectUI", _rhymeSelectUI},
                  {"_rhymeUI", _rhymeUI},
                  {"_ageGroupText", _ageGroupText},
                  {"_rhymeSelectListTransform", _rhymeSelectListTransform},
                  {"_rhymeListScrollRect", _rhymeListScrollRect},
                  {"_skipTextButton", _skipTextButton},
                  {"_rhymeTitleText", _rhymeTitleText},
                  {"_rhymeBodyText", _rhymeBodyText},
                  {"_instructionText", _instructionText},
                  {"_authorText", _authorText},
                  {"_rhymeImage", _rhymeImage},
                  {"_ballRect", _ballRect},
                  {"_ballImage", _ballImage},
                  {"_dropRhymesToggleObject", _dropRhymesToggleObject},
                  {"_ageGroupButtons", _ageGroupButtons.size() == kAgeGroups ? this : nullptr},
                  {"_backToAgeGroupButtons", _backToAgeGroupButtons.empty() ? nullptr : this},
                  {"_backToRhymeSelectButton", _backToRhymeSelectButton},
                  {"_rhymeListItemImageLeft", _rhymeListItemImageLeft ? this : nullptr},
                  {"_rhymeListItemImageRight", _rhymeListItemImageRight ? this : nullptr}});
}

std::string GameManagerRhymes::AgeGroupHeader(AgeGroup ageGroup) {
    switch (ageGroup) {
        case AgeGroup::AGES_0_1:
            return "RHYMES FOR AGES 0-1";
        case AgeGroup::AGES_1_2:
            return "RHYMES FOR AGES 1-2";
        case AgeGroup::AGES_2_3:
            return "RHYMES FOR AGES 2-3";
        case AgeGroup::AGES_3_4:
            return "RHYMES FOR AGES 3-4";
        case AgeGroup::AGES_4_5:
            return "RHYMES FOR AGES 4-5";
        case AgeGroup::SING_2_3:
            return "TOVIK! to Sing and Learn 2-3";
        case AgeGroup::SING_4_5:
            return "TOVIK! to Sing and Learn 4-5";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "UNKNOWN";
}

void GameManagerRhymes::Start() {
    GameManagerBase::Start();
    const auto box = [](engine::ui::Text* text) {
        return text != nullptr ? text->GetGameObject().GetComponent<engine::ui::RectTransform>()
                               : nullptr;
    };
    _rhymeBodyBox = box(_rhymeBodyText);
    _instructionBox = box(_instructionText);
    _authorBox = box(_authorText);
    _rhymeImageBox = _rhymeImage != nullptr
                         ? _rhymeImage->GetGameObject().GetComponent<engine::ui::RectTransform>()
                         : nullptr;
    if (_skipTextButton != nullptr) {
        _skipTextButton->OnClick.Subscribe(*this, [this] { OnSkipText(); });
    }
    // In the order of _ageGroupButtons: the first button is for ages 0-1 and the sixth for singing
    // at 2-3. Changing one order without the other would open the wrong list.
    const std::vector<void (GameManagerRhymes::*)()> choices = {
        &GameManagerRhymes::SelectAgeGroup01,     &GameManagerRhymes::SelectAgeGroup12,
        &GameManagerRhymes::SelectAgeGroup23,     &GameManagerRhymes::SelectAgeGroup34,
        &GameManagerRhymes::SelectAgeGroup45,     &GameManagerRhymes::SelectSingAndLearn23,
        &GameManagerRhymes::SelectSingAndLearn45,
    };
    for (std::size_t i = 0; i < _ageGroupButtons.size() && i < choices.size(); ++i) {
        // The choice is copied into the listener, because the list of choices is gone when Start
        // returns.
        _ageGroupButtons[i]->OnClick.Subscribe(*this,
                                               [this, choice = choices[i]] { (this->*choice)(); });
    }
    for (engine::ui::Button* back : _backToAgeGroupButtons) {
        back->OnClick.Subscribe(*this, [this] { BackToAgeGroupUI(); });
    }
    if (_backToRhymeSelectButton != nullptr) {
        _backToRhymeSelectButton->OnClick.Subscribe(*this, [this] { BackToRhymeSelectUI(); });
    }
    if (_gameData != nullptr) {
        _currentLevel = _gameData->MainStageData().GetLevelData(MainSkillScore());
    }
    FinishStartStep();
    // Must come before the fade is started, because HideUI stops all routines of this component.
    // It also leaves the first panel at opacity 0, from where the fade begins.
    HideUI();
    StartRoutine(FadeAgeGroupUI(true, 0));
}

void GameManagerRhymes::Update() {
    GameManagerBase::Update();
    ApplyOrientationLayout();
    CaptureTimings();
}

void GameManagerRhymes::OnDestroy() {
    // Needs the current rhyme to know which sound to stop, so it comes before the rhyme is let go.
    StopRecording();
    GameManagerBase::OnDestroy();
    // The event is static and outlives this object; a subscription left behind would call into a
    // destroyed manager.
    DropRhymesToggle::onDropRhymesToggle().Unsubscribe(this,
                                                       &GameManagerRhymes::OnDropRhymesToggle);
    // Stops the routines that hold a reference to the current rhyme before the last line releases
    // it.
    HideUI();
    _currentRhymeData.reset();
}

void GameManagerRhymes::Reset() {
    GameManagerBase::Reset();
    StartRoutine(ReturnToAgeGroupUI());
}

engine::Routine GameManagerRhymes::EndGame(float delay) {
    co_await engine::WaitSeconds(delay);
    // The delay given by the caller is already over here; the base class is handed the manager's
    // own delay for what follows.
    co_await GameManagerBase::EndGame(_endGameDelay);
}

// --- panels

bool GameManagerRhymes::StepFade(OpacityGroup& uiPanel, bool fadeIn, float deltaTime) {
    // One frame of a fade. It gives true only on a call that finds the opacity already at its
    // target, so the step that gets there still returns false and the panel is finished one call
    // later.
    const float target = fadeIn ? 1.0f : 0.0f;
    // An exact comparison works because the clamp below ends on exactly 0 or 1.
    if (uiPanel.Opacity() == target) {
        // FadeUI and FadeUIOut take taps away for the length of the fade. They are given back
        // after a fade-out as well, so the panel is ready when it is next switched on.
        uiPanel.SetInteractable(true);
        if (!fadeIn) {
            uiPanel.GetGameObject().SetActive(false);
        }
        return true;
    }
    if (&uiPanel == _rhymeSelectUI && fadeIn && _rhymeListScrollRect != nullptr) {
        // Set on each step of the fade-in, so neither the scroll position of an earlier list nor a
        // scroll made during the fade remains.
        _rhymeListScrollRect->SetNormalisedPosition({0, 1});
    }
    const float speed = fadeIn ? kFadeSpeed : -kFadeSpeed;
    uiPanel.SetOpacity(std::clamp(uiPanel.Opacity() + speed * deltaTime, 0.0f, 1.0f));
    return false;
}

engine::Routine GameManagerRhymes::FadeUI(OpacityGroup* uiPanel, bool fadeIn, float delay) {
    if (uiPanel == nullptr) {
        co_return;
    }
    // Switched on for a fade-out too. A panel with opacity 0 that is to fade out is simply
    // switched off again by the first step.
    uiPanel->GetGameObject().SetActive(true);
    uiPanel->SetInteractable(false);
    if (delay > 0) {
        co_await engine::WaitSeconds(delay);
    }
    // The steps use the game clock. While its delta is 0 the panel keeps its opacity and the
    // routine waits.
    while (!StepFade(*uiPanel, fadeIn, GetEngine().Clock().DeltaTime())) {
        co_await engine::NextFrame();
    }
}

// Fades out together the panels that are showing, so a caller need not know which one it leaves.
// Panels already switched off are not touched.
engine::Routine GameManagerRhymes::FadeUIOut() {
    std::vector<OpacityGroup*> fading;
    for (OpacityGroup* panel : {_ageGroupSelectUI, _rhymeSelectUI, _rhymeUI}) {
        if (panel != nullptr && panel->GetGameObject().ActiveInHierarchy() && panel->Enabled()) {
            panel->SetInteractable(false);
            fading.push_back(panel);
        }
    }
    std::vector<bool> done(fading.size(), false);
    // With no panel showing, the list is empty and this ends at once, without waiting for a frame.
    while (std::ranges::find(done, false) != done.end()) {
        for (std::size_t i = 0; i < fading.size(); ++i) {
            // A panel that is done is not stepped again, even if another still needs more frames.
            done[i] = done[i] || StepFade(*fading[i], false, GetEngine().Clock().DeltaTime());
        }
        // Asked again so that no frame is lost after the last panel has finished.
        if (std::ranges::find(done, false) != done.end()) {
            co_await engine::NextFrame();
        }
    }
}

engine::Routine GameManagerRhymes::FadeAgeGroupUI(bool fadeIn, float delay) {
    co_await StartRoutine(FadeUI(_ageGroupSelectUI, fadeIn, delay));
}

engine::Routine GameManagerRhymes::FadeRhymeSelectUI(bool fadeIn, float delay) {
    co_await StartRoutine(FadeUI(_rhymeSelectUI, fadeIn, delay));
}

engine::Routine GameManagerRhymes::FadeRhymeUI(bool fadeIn, float delay) {
    co_await StartRoutine(FadeUI(_rhymeUI, fadeIn, delay));
}

// Jumps to the end of a fade. With fadeIn set it gives full opacity but does not switch the panel
// on.
void GameManagerRhymes::HideUI(OpacityGroup* uiPanel, bool fadeIn) {
    if (uiPanel == nullptr) {
        return;
    }
    uiPanel->SetOpacity(fadeIn ? 1.0f : 0.0f);
    uiPanel->SetInteractable(true);
    if (!fadeIn) {
        uiPanel->GetGameObject().SetActive(false);
    }
}

void GameManagerRhymes::HideUI() {
    // Before the panels are set, or a fade under way would go on changing the opacity of a panel
    // just hidden.
    StopAllRoutines();
    readingRoutine_ = {};
    for (OpacityGroup* panel : {_ageGroupSelectUI, _rhymeSelectUI, _rhymeUI}) {
        HideUI(panel, false);
    }
}

// --- the flow between panels

std::vector<std::shared_ptr<RhymeData>> GameManagerRhymes::RhymesOf(AgeGroup ageGroup) const {
    // Stays empty without game data, for an age group beyond the levels of the stage and for a
    // level that is null. The screen then shows an empty list.
    std::vector<std::shared_ptr<RhymeData>> rhymes;
    if (_gameData == nullptr) {
        return rhymes;
    }
    const auto& levels = _gameData->MainStageData().Levels();
    // The value of the enum is the place of the level in the main stage, so the two orders have to
    // match.
    const auto index = static_cast<std::size_t>(ageGroup);
    if (index >= levels.size() || levels[index] == nullptr) {
        return rhymes;
    }
    const auto player = Player();
    // Without a player the English rhymes are offered.
    const int language =
        player != nullptr ? player->Language() : static_cast<int>(SystemLanguage::English);
    for (const auto& parameter : levels[index]->Parameters()) {
        // Parameters of another kind give null here and are left out.
        const auto rhyme = std::dynamic_pointer_cast<const RhymeData>(parameter);
        if (rhyme != nullptr && static_cast<int>(rhyme->Language()) == language) {
            // The game's own copy: the name it is read with and captured timings stay in it.
            rhymes.push_back(std::make_shared<RhymeData>(*rhyme));
        }
    }
    return rhymes;
}

engine::Routine GameManagerRhymes::SelectAgeGroup(AgeGroup ageGroup) {
    _currentAgeGroup = ageGroup;
    // The list is rebuilt only after the panels are gone, so the child does not see entries vanish
    // and appear.
    co_await FadeUIOut();
    if (_rhymeSelectListTransform != nullptr) {
        // The walk by index counts on Destroy leaving the list of children as it is during the
        // loop. If a child were taken out at once, the next would slip into its place and be
        // skipped.
        for (std::size_t i = 0; i < _rhymeSelectListTransform->ChildCount(); ++i) {
            engine::Destroy(_rhymeSelectListTransform->Child(i));
        }
    }
    if (_ageGroupText != nullptr) {
        _ageGroupText->SetPlainText(AgeGroupHeader(_currentAgeGroup));
    }
    ShowSkipButton(false);
    const std::vector<std::shared_ptr<RhymeData>> rhymes = RhymesOf(ageGroup);
    for (std::size_t i = 0; i < rhymes.size() && _rhymeSelectListTransform != nullptr; ++i) {
        // Entries alternate by index: rhymes 0, 2 and 4 have the picture on the left, 1, 3 and 5
        // on the right. If one of the templates is missing, its rhymes are left out and the others
        // keep their names and sides.
        const auto& entry = i % 2 == 0 ? _rhymeListItemImageLeft : _rhymeListItemImageRight;
        if (!entry) {
            continue;
        }
        engine::GameObject& item = entry->Instantiate(*_rhymeSelectListTransform);
        item.SetName("Rhyme" + std::to_string(i));
        item.GetTransform().SetLocalScale({1, 1, 1});
        if (auto* listItem = item.GetComponent<RhymeListItem>()) {
            listItem->SetRhymeData(rhymes[i], [this](const std::shared_ptr<RhymeData>& rhyme) {
                // The handle is kept from the first fade on, so that a tap on a back button can
                // stop the rhyme even before it is being read.
                readingRoutine_ = StartRoutine(SelectRhyme(rhyme));
            });
        }
    }
    co_await FadeRhymeSelectUI(true, 0);
}

engine::Routine GameManagerRhymes::ReturnToAgeGroupUI() {
    // Reading is stopped before the fade, or its routine could go on changing the text and later
    // start a return of its own to the list.
    StopReading();
    co_await FadeUIOut();
    co_await FadeAgeGroupUI(true, 0);
}

engine::Routine GameManagerRhymes::ReturnToRhymeSelectUI() {
    ShowSkipButton(false);
    StopReading();
    co_await FadeUIOut();
    co_await FadeRhymeSelectUI(true, 0);
}

// Ends the reading and puts back what SelectRhyme changed: the manager listens to the toggle again
// and the toggle is visible. The handle is emptied so that it never points to a routine that has
// ended.
void GameManagerRhymes::StopReading() {
    StopRoutine(readingRoutine_);
    readingRoutine_ = {};
    // Whichever way the child leaves the reading screen, the recording stops with it.
    StopRecording();
    // Taken off before it is added, so there is just one subscription however often reading is
    // stopped in a row.
    DropRhymesToggle::onDropRhymesToggle().Unsubscribe(this,
                                                       &GameManagerRhymes::OnDropRhymesToggle);
    DropRhymesToggle::onDropRhymesToggle().Subscribe(this, &GameManagerRhymes::OnDropRhymesToggle);
    if (_dropRhymesToggleObject != nullptr) {
        _dropRhymesToggleObject->SetActive(true);
    }
}

// Does nothing without a current rhyme, a recording or a sound manager, so it can be called from
// any state.
void GameManagerRhymes::StopRecording() {
    if (_currentRhymeData != nullptr && _currentRhymeData->HasAudio()) {
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->StopSound(_currentRhymeData->AudioKey());
        }
    }
}

void GameManagerRhymes::ShowSkipButton(bool shown) {
    if (_skipTextButton != nullptr) {
        _skipTextButton->GetGameObject().SetActive(shown);
    }
}

std::string GameManagerRhymes::PlayerName() const {
    const auto player = Player();
    return player != nullptr && !player->Name().empty() ? player->Name()
                                                        : std::string(kPlaceholderName);
}

// --- reading

engine::Routine GameManagerRhymes::SelectRhyme(std::shared_ptr<RhymeData> rhymeData) {
    // The ball stays hidden until StartFollowAlong has found its place; otherwise the one from the
    // last rhyme would fade in with the panel.
    if (_ballRect != nullptr) {
        _ballRect->GetGameObject().SetActive(false);
    }
    // The old rhyme stays current until the list is gone, and only then is it replaced.
    co_await FadeRhymeSelectUI(false, 0);
    _currentRhymeData = std::move(rhymeData);
    if (_currentRhymeData == nullptr) {
        co_return;
    }
    RhymeData& rhyme = *_currentRhymeData;
    // Before the title and paragraphs are read below, so that they are taken after the name is in
    // the rhyme.
    rhyme.UpdateName(PlayerName());
    if (_rhymeTitleText != nullptr) {
        _rhymeTitleText->SetPlainText(rhyme.Title());
        _rhymeTitleText->SetColour(rhyme.Color());
    }
    ProcessBodyText(rhyme.ParagraphCharacters(0), -1, -1);
    // While a rhyme is read the toggle is hidden and not listened to. StopReading brings both
    // back.
    DropRhymesToggle::onDropRhymesToggle().Unsubscribe(this,
                                                       &GameManagerRhymes::OnDropRhymesToggle);
    if (_dropRhymesToggleObject != nullptr) {
        _dropRhymesToggleObject->SetActive(false);
    }
    // The distance of the text from the top, which ApplyOrientationLayout applies each frame. It
    // is 50 less than kTextTop, and 125 less for a rhyme without instructions, whose text moves up
    // into the free space.
    _rhymeTextRectransformTop = kTextTop - kInstructionInset;
    if (_instructionBox != nullptr) {
        _instructionBox->SetOffsetMax({-15, -200});
    }
    if (_authorText != nullptr) {
        const bool hasAuthor = !IsBlank(rhyme.Author());
        // Hiding the line also matters to ApplyOrientationLayout, which gives the picture more
        // height in portrait when no author is shown.
        _authorText->GetGameObject().SetActive(hasAuthor);
        if (hasAuthor) {
            _authorText->SetPlainText("Written by: " + rhyme.Author());
        }
    }
    if (_rhymeBodyText != nullptr) {
        _rhymeBodyText->SetColour(rhyme.Color());
    }
    if (_rhymeImage != nullptr) {
        _rhymeImage->SetPicture(rhyme.ImageSprite(), rhyme.Color());
    }
    if (rhyme.InstructionCount() == 0) {
        _rhymeTextRectransformTop -= kNoInstructionInset;
    }
    if (_instructionText != nullptr) {
        _instructionText->SetPlainText("");
    }
    // The texts and the picture are in place by now, so the panel fades in complete. Reading waits
    // until it is fully visible.
    co_await FadeRhymeUI(true, 0);
    // A recording comes first, whatever the age group. Without one the youngest get the ball, and
    // for the others the paragraphs wait for the skip button.
    if (rhyme.HasAudio()) {
        // From here the handle belongs to the reading itself, no longer to this routine, which is
        // about to end.
        readingRoutine_ = StartRoutine(StartAudio());
    } else if (IsYoungest(rhyme.TargetAgeGroup())) {
        readingRoutine_ = StartRoutine(StartFollowAlong());
    } else {
        readingRoutine_ = {};
        ShowSkipButton(true);
        _currentParagraph = 0;
        ProcessBodyText(rhyme.ParagraphCharacters(0), -1, -1);
    }
}

// Moves on by one paragraph. With three paragraphs, a tap on the last, index 2, gives 3 and leads
// back to the list.
void GameManagerRhymes::OnSkipText() {
    if (_currentRhymeData == nullptr) {
        return;
    }
    _currentParagraph += 1;
    if (_currentParagraph >= _currentRhymeData->ParagraphCount()) {
        StartRoutine(ReturnToRhymeSelectUI());
    } else {
        ProcessBodyText(_currentRhymeData->ParagraphCharacters(_currentParagraph), -1, -1);
    }
}

engine::Routine GameManagerRhymes::StartAudio() {
    RhymeData& rhyme = *_currentRhymeData;
    SoundManager* sounds = SoundManager::Instance();
    if (sounds != nullptr) {
        sounds->PlaySound(rhyme.AudioKey(), 0, true);
    }
    // The text follows where the recording is, not the frames counted since it was asked
    // for: while the game is paused the voice goes on, and so do its paragraphs.
    engine::audio::AudioChannel* channel = sounds != nullptr ? &sounds->VOSource() : nullptr;
    // Remembers which clip was started. If another sound takes over the channel, the clip differs
    // and the recording counts as over.
    const auto clip = channel != nullptr ? channel->Clip() : nullptr;
    const auto playing = [channel, clip] {
        return channel != nullptr && clip != nullptr && channel->Clip() == clip &&
               channel->IsPlaying();
    };
    // For a recording the timings are moments in it, one per paragraph: with 0 and 4.5 the second
    // paragraph appears when the voice reaches 4.5 seconds. StartFollowAlong reads them as
    // durations instead.
    const std::vector<float> timings = rhyme.TimingsClone();
    for (int p = 0; p < rhyme.ParagraphCount() && p < static_cast<int>(timings.size()); ++p) {
        while (playing() && channel->Time() < timings[static_cast<std::size_t>(p)]) {
            co_await engine::NextFrame();
        }
        // If the recording ends or is replaced early, the remaining paragraphs are not shown.
        if (!playing()) {
            break;
        }
        _currentParagraph = p;
        ProcessBodyText(rhyme.ParagraphCharacters(p), -1, -1);
    }
    // The last paragraph stays until the voice is done. With no recording playing, this and the
    // loop above fall through and the list comes back at once.
    while (playing()) {
        co_await engine::NextFrame();
    }
    // Emptied first, because the return started next calls StopReading, which would otherwise be
    // handed this routine to stop.
    readingRoutine_ = {};
    StartRoutine(ReturnToRhymeSelectUI());
}

// Tells whether the ball's next hop leads to a hidden word, so that it can wait and give the child
// time to guess. The last piece has no next one.
bool GameManagerRhymes::NextPieceIsHiddenRhyme(std::size_t rectangle) const {
    if (rectangle + 1 >= _wordDetails.size()) {
        return false;
    }
    const WordDetail& next = _wordDetails[rectangle + 1];
    // The second line of a word broken in two continues it: no new pause.
    if (next.first == _wordDetails[rectangle].first) {
        return false;
    }
    // Both are character positions in the body text, so a match means that the next piece begins a
    // hidden word.
    return std::ranges::find(body_.hiddenRhymeStarts, next.first) != body_.hiddenRhymeStarts.end();
}

engine::Routine GameManagerRhymes::StartFollowAlong() {
    // For taking timings no ball runs. The empty list, in place of no list, is what lets
    // CaptureTimings begin to collect marks.
    if (_timingsEditor) {
        _rhymeTime = 0;
        _timings = std::vector<float>{};
        co_return;
    }
    RhymeData& rhyme = *_currentRhymeData;
    GetWordDetails();
    Vec2 start = GetRhymeTopLeftStart();
    Vec2 target = GetWordTopCenter(0);
    const auto place = [this](Vec2 at) {
        if (_ballRect != nullptr) {
            _ballRect->SetAnchoredPosition(at);
        }
    };
    const auto fade = [this](float opacity) {
        if (_ballImage != nullptr) {
            _ballImage->SetOpacity(opacity);
        }
    };
    // Made invisible and put in its place before it is switched on, so it does not flash where it
    // last was.
    fade(0);
    place(start);
    if (_ballRect != nullptr) {
        _ballRect->GetGameObject().SetActive(true);
    }
    const std::vector<float> timings = rhyme.TimingsClone();
    // Runs on through all paragraphs and is not reset, so the timings are one list of durations
    // for the whole rhyme.
    std::size_t w = 0;
    for (int p = 0; p < rhyme.ParagraphCount(); ++p) {
        _currentParagraph = p;
        const std::u32string paragraph = rhyme.ParagraphCharacters(p);
        // The round at -1 is the lead-in, in which the ball fades in and hops to the first word.
        // The size is read anew each time, since that round measures the rectangles of a new
        // paragraph.
        for (int i = -1; i < static_cast<int>(_wordDetails.size()); ++i) {
            const auto rect = static_cast<std::size_t>(std::max(i, 0));
            if (i == -1) {
                ProcessBodyText(paragraph, -1, -1);
                start = GetRhymeTopLeftStart();
                target = GetWordTopCenter(0);
            } else {
                // A copy, because ProcessBodyText measures the rectangles again and a reference
                // into the old list would no longer hold.
                const WordDetail detail = _wordDetails[rect];
                ProcessBodyText(paragraph, static_cast<int>(detail.first),
                                static_cast<int>(detail.last));
                if (i == 0) {
                    start = GetWordTopCenter(0);
                    target = GetWordTopCenter(1);
                } else if (rect + 1 == _wordDetails.size()) {
                    start = GetWordTopCenter(i);
                    target = GetRhymeBottomRightEnd();
                } else {
                    // The start is not set here: it is the target of the hop before, carried over
                    // at the end of the round.
                    target = GetWordTopCenter(i + 1);
                }
            }
            // Without timings there is no duration to look up, and timings[w] must not be read.
            if (timings.empty()) {
                continue;
            }
            const bool last = i >= 0 && rect + 1 == _wordDetails.size();
            float duration = kBallFadeIn;
            if (i >= 0) {
                duration = timings[w];
                // The pause is added to the hop that leads to the hidden word, so the ball is
                // slower on its way there.
                if (DropRhymesToggle::isChecked() && NextPieceIsHiddenRhyme(rect)) {
                    duration += kHiddenRhymePause;
                }
                // If there are fewer durations than pieces, the last one is used again: three
                // durations for five pieces are taken as 0, 1, 2, 2, 2.
                w = std::min(w + 1, timings.size() - 1);
            }
            fade(i == -1 ? 0.0f : 1.0f);
            float t = 0;
            while (t < duration) {
                co_await engine::NextFrame();
                // Time is cut off at the duration, so the last step has u = 1 and the ball lands
                // exactly on its target. A duration of 0 skips the loop, which also avoids
                // dividing by it.
                t = std::min(t + GetEngine().Clock().DeltaTime(), duration);
                const float u = t / duration;
                if (i == -1) {
                    fade(Smoothstep(0, 1, u));
                } else if (last) {
                    fade(Smoothstep(1, 0, u));
                }
                // A straight line from start to target with half a sine wave on top: nothing added
                // at either end, the full height of kBallHop at u = 0.5.
                place({start.x + (target.x - start.x) * u,
                       start.y + (target.y - start.y) * u +
                           std::sin(u * std::numbers::pi_v<float>) * kBallHop});
            }
            start = target;
        }
        // Takes the highlight off the last word before the next paragraph or the closing pause.
        ProcessBodyText(paragraph, -1, -1);
    }
    co_await engine::WaitSeconds(kEndPause);
    readingRoutine_ = {};
    StartRoutine(ReturnToRhymeSelectUI());
}

// --- display

void GameManagerRhymes::DisplayBody() {
    if (_rhymeBodyText != nullptr) {
        _rhymeBodyText->SetRichText(ToRichText(body_));
    }
}

void GameManagerRhymes::ProcessBodyText(const std::optional<std::u32string>& text,
                                        int highlightStart, int highlightEnd) {
    // Without a text the stored one is shown again as it stands, with its highlight and masks.
    if (!text) {
        DisplayBody();
        return;
    }
    body_ = BodyTextState{*text, std::nullopt, {}};
    // Looked up before the markers are replaced below, as they cannot be found afterwards.
    const bool hasRhymes =
        body_.characters.find(RhymeConstants::RHYME_TO_HIDE_CHAR) != std::u32string::npos;
    // -1 for either end means no highlight. Older groups never get one, whatever range is passed.
    if (highlightStart != -1 && highlightEnd != -1 && _currentRhymeData != nullptr &&
        IsYoungest(_currentRhymeData->TargetAgeGroup())) {
        body_.highlight = HighlightRange(body_.characters, static_cast<std::size_t>(highlightStart),
                                         static_cast<std::size_t>(highlightEnd));
    }
    if (hasRhymes) {
        for (const std::size_t marker : ReplaceHiddenRhymeMarkers(body_.characters)) {
            // The word begins one character after its marker: a marker at 10 gives a start of 11.
            body_.hiddenRhymeStarts.push_back(marker + 1);
        }
    }
    // The rectangles are measured before any mask goes in; a mask is as long as its word.
    DisplayBody();
    GetWordDetails();
    if (hasRhymes && DropRhymesToggle::isChecked()) {
        MaskHiddenRhymes(body_);
        DisplayBody();
    }
}

void GameManagerRhymes::GetWordDetails() {
    // Emptied first, so that without a rhyme or a text field no rectangles of an earlier text
    // remain; the methods that place the ball then return the origin.
    _wordDetails.clear();
    if (_currentRhymeData == nullptr || _rhymeBodyText == nullptr) {
        return;
    }
    const engine::text::TextLayout& layout = _rhymeBodyText->Layout();
    const auto* rect = _rhymeBodyText->GetGameObject().GetComponent<engine::ui::RectTransform>();
    const engine::render::Rect area =
        rect != nullptr ? rect->DisplayRect() : engine::render::Rect{};
    // The layout is measured from the text's own corner, so the left and top edges of the box are
    // passed along to place the words.
    _wordDetails = WordRectangles(layout, {area.x, area.Top()});
}

void GameManagerRhymes::OnDropRhymesToggle(bool) {
    ProcessBodyText(std::nullopt, -1, -1);
}

// Level with the top of the first word and kBallLead to its left, so that the ball comes in from
// outside the text. GetRhymeBottomRightEnd mirrors this after the last word.
Vec2 GameManagerRhymes::GetRhymeTopLeftStart() const {
    if (_wordDetails.empty()) {
        return {};
    }
    return {_wordDetails.front().Left() - kBallLead, _wordDetails.front().Top()};
}

Vec2 GameManagerRhymes::GetRhymeBottomRightEnd() const {
    if (_wordDetails.empty()) {
        return {};
    }
    return {_wordDetails.back().Right() + kBallLead, _wordDetails.back().Top()};
}

Vec2 GameManagerRhymes::GetWordTopCenter(int rectIndex) const {
    if (_wordDetails.empty()) {
        return {};
    }
    // An index outside the list is pulled back to the nearest word. For a paragraph of a single
    // piece, the target of word 1 is word 0 again, and the ball hops on the spot.
    const int last = static_cast<int>(_wordDetails.size()) - 1;
    const WordDetail& detail =
        _wordDetails[static_cast<std::size_t>(std::clamp(rectIndex, 0, last))];
    return {detail.CentreX(), detail.Top()};
}

// --- every frame

void GameManagerRhymes::ApplyOrientationLayout() {
    using engine::input::DeviceOrientation;
    const auto* input = engine::input::InputSystem::Current();
    const DeviceOrientation orientation =
        input != nullptr ? input->Orientation() : DeviceOrientation::Unknown;
    const bool portrait = orientation == DeviceOrientation::Portrait ||
                          orientation == DeviceOrientation::PortraitUpsideDown;
    const bool landscape = orientation == DeviceOrientation::LandscapeLeft ||
                           orientation == DeviceOrientation::LandscapeRight;
    // A device lying flat or not telling how it is held matches neither, and the last known layout
    // stays.
    if (portrait || landscape) {
        _isScreenOrientationPortrait = portrait;
        _isScreenOrientationLandscape = landscape;
    } else if (!_isScreenOrientationPortrait && !_isScreenOrientationLandscape) {
        // Until the device says how it is held, the screen the scene asks for: sideways.
        _isScreenOrientationLandscape = true;
    }
    if (_rhymeBodyBox == nullptr || _rhymeImageBox == nullptr) {
        return;
    }
    const auto inset = static_cast<float>(_rhymeTextRectransformTop);
    const bool authorShown = _authorText != nullptr && _authorText->GetGameObject().ActiveSelf();
    if (_isScreenOrientationPortrait) {
        // In portrait the picture takes the lower 30 % of the height and the text the rest; in
        // landscape they share the width, picture on the left. The anchors must meet, at 0.3 or
        // 0.5, so that the two do not overlap.
        _rhymeImageBox->SetAnchors({0, 0}, {1, 0.3f});
        _rhymeImageBox->SetOffsetMin({15, 100});
        _rhymeImageBox->SetOffsetMax({-15, authorShown ? -60.0f : 0.0f});
        _rhymeBodyBox->SetAnchors({0, 0.3f}, {1, 1});
        _rhymeBodyBox->SetOffsetMin({15, 50});
    } else {
        _rhymeImageBox->SetAnchors({0, 0}, {0.5f, 1});
        _rhymeImageBox->SetOffsetMin({15, 150});
        _rhymeImageBox->SetOffsetMax({-15, -inset});
        _rhymeBodyBox->SetAnchors({0.5f, 0}, {1, 1});
        _rhymeBodyBox->SetOffsetMin({15, 150});
    }
    // The same for both ways of holding the device: the text begins below the title by the
    // distance that SelectRhyme worked out.
    _rhymeBodyBox->SetOffsetMax({0, -inset});
    if (_authorBox != nullptr) {
        // Only the height changes; x is read back and kept as the scene has it.
        _authorBox->SetAnchoredPosition(
            {_authorBox->AnchoredPosition().x, _isScreenOrientationPortrait ? 400.0f : 0.0f});
    }
    // The ball and the highlight follow the text wherever it now lies.
    GetWordDetails();
}

void GameManagerRhymes::CaptureTimings() {
    auto* input = engine::input::InputSystem::Current();
    const bool primary =
        input != nullptr && input->IsPressed(engine::input::PointerButton::Primary);
    const bool secondary =
        input != nullptr && input->IsPressed(engine::input::PointerButton::Secondary);
    // A press is the frame in which the button goes down. The states are stored before the checks
    // below can return, so a button already held when the rhyme appears does not count as a mark.
    const bool primaryPress = primary && !primaryWasDown_;
    const bool secondaryPress = secondary && !secondaryWasDown_;
    primaryWasDown_ = primary;
    secondaryWasDown_ = secondary;
    // Marks are taken only in the editor mode, once StartFollowAlong has made the list, and with
    // the reading panel fully visible.
    if (!_timingsEditor || !_timings || _rhymeUI == nullptr ||
        !_rhymeUI->GetGameObject().ActiveInHierarchy() || _rhymeUI->Opacity() < 1) {
        return;
    }
    // The clock starts with the first mark, which is therefore 0, and the later ones are measured
    // from it.
    if (!_timings->empty()) {
        _rhymeTime += GetEngine().Clock().DeltaTime();
    }
    if (primaryPress) {
        _timings->push_back(_timings->empty() ? 0 : _rhymeTime);
    }
    if (secondaryPress && _currentRhymeData != nullptr) {
        // The marks stay as they are, so more can follow and be taken again.
        std::vector<float> durations = *_timings;
        // Each mark becomes the time since the one before: 0, 1.2 and 2.0 turn into 0, 1.2 and
        // 0.8. The first is left as it is, and an empty list skips the loop.
        for (std::size_t i = durations.size(); i-- > 1;) {
            durations[i] = (*_timings)[i] - (*_timings)[i - 1];
        }
        _currentRhymeData->SetTimings(std::move(durations));
    }
}

}  // namespace tovik
