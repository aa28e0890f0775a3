/*
 * Shows a game's levels as a grid with one row per category, talks the child through it and hands
 * the chosen level to MainManager. SetData has to come before Show, which builds the grid from the
 * stored stage and then starts the spoken introduction as a routine. Until that routine ends,
 * _isInitialized stays false, and taps on levels and the reminder timer do nothing. Hiding the
 * menu or clearing the grid sets it back to false.
 */
#include "src/games/common/LevelSelectMenu.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/enums/EnumText.h"
#include "src/games/common/GameManagerBase.h"
#include "src/games/common/UILevelCategory.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"

namespace tovik {
namespace {

constexpr int kHighestSpokenNumber = 20;

int LevelsCompleted() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves == nullptr ? nullptr : saves->CurrentPlayer();
    return player == nullptr ? 0 : player->LevelsCompleted();
}

// The catalogue has recordings from zero to twenty; a larger count is said as the largest.
SoundName SpokenNumber(int number) {
    // A count of 27 is said as 20, and a negative one as 0. The sum below relies on the enum
    // listing the numbers without gaps from VO_GENERIC_NUMBER_0.
    const int said = std::clamp(number, 0, kHighestSpokenNumber);
    return static_cast<SoundName>(static_cast<int>(SoundName::VO_GENERIC_NUMBER_0) + said);
}

}  // namespace

// Data of another type is logged and dropped, and the menu keeps what it had. _stageData points
// into the object that _gameData holds, so the two must change together.
void LevelSelectMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    auto game = std::dynamic_pointer_cast<const GameData>(data);
    if (game == nullptr) {
        engine::Log("LevelSelectMenu: the menu data must be a GameData");
        return;
    }
    _gameData = std::move(game);
    _stageData = &_gameData->MainStageData();
}

void LevelSelectMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    // -1 stands for a count not taken yet. The first Show takes it silently, so the introduction
    // announces new levels only when the count has changed since an earlier look.
    if (_previousLevelCompleted == -1) {
        _previousLevelCompleted = LevelsCompleted();
    }
    BuildGrid();
    // An introduction still running from an earlier Show would otherwise talk over the new one.
    StopRoutine(_introduction);
    _introduction = StartRoutine(Introduce());
}

void LevelSelectMenu::Hide(std::function<void()> onComplete) {
    StopRoutine(_introduction);
    BaseMenu::Hide(std::move(onComplete));
    _isInitialized = false;
}

void LevelSelectMenu::Update() {
    BaseMenu::Update();
    if (!_isInitialized) {
        return;
    }
    _timeout += GetEngine().Clock().DeltaTime();
    if (_timeout >= TIMEOUT_DELAY) {
        SayReminder();
        _timeout = 0;
    }
}

// Takes two passes, because a row can be displayed only when the range of years over all levels is
// known. Ages count as whole years, so 3.7 falls under 3. Without levels the grid stays empty.
void LevelSelectMenu::BuildGrid() {
    ClearGrid();
    if (_stageData == nullptr || _stageData->Levels().empty()) {
        return;
    }
    int minAge = INT_MAX;
    int maxAge = INT_MIN;
    for (const auto& level : _stageData->Levels()) {
        CategoryRow(*level).AddLevelData(level);
        const int year = static_cast<int>(std::floor(level->Age()));
        minAge = std::min(minAge, year);
        maxAge = std::max(maxAge, year);
    }
    for (UILevelCategory* row : _levelCategories) {
        row->Display(minAge, maxAge);
    }
    ShowHeaders(minAge, maxAge);
}

void LevelSelectMenu::ClearGrid() {
    _isInitialized = false;
    for (UILevelCategory* row : _levelCategories) {
        row->Clear();
        engine::Destroy(row->GetGameObject());
    }
    _levelCategories.clear();
    // The row it pointed to has just been destroyed; the introduction and the reminder both test
    // for null before using it.
    _highlightCategory = nullptr;
}

// Finds the category's row or makes it on first need, so rows stand in the order in which their
// categories first appear among the levels. The list holds pointers, so the returned reference
// stays good when the list grows.
UILevelCategory& LevelSelectMenu::CategoryRow(const LevelData& level) {
    const auto found = std::ranges::find_if(_levelCategories, [&level](const UILevelCategory* row) {
        return row->Category() == level.Category();
    });
    if (found != _levelCategories.end()) {
        return **found;
    }
    engine::GameObject& object = _categoryTemplate->Instantiate(*_categoryParent);
    // Scripts and logs reach a row by its category: "Nature".
    object.SetName(std::string(EnumName(level.Category())));
    auto& row = *object.GetComponent<UILevelCategory>();
    row.Setup(level.Category(), _starColor);
    row.OnLevelSelected.Subscribe(*this, [this](const std::shared_ptr<const LevelData>& chosen) {
        HandleLevelSelected(chosen);
    });
    _levelCategories.push_back(&row);
    return row;
}

void LevelSelectMenu::ShowHeaders(int minAge, int maxAge) {
    if (_headerParent == nullptr) {
        return;
    }
    // A header's place among the children is its year: with levels from 3 to 5, children 3, 4 and
    // 5 are shown and the others hidden.
    for (std::size_t k = 0; k < _headerParent->ChildCount(); ++k) {
        const int year = static_cast<int>(k);
        _headerParent->Child(k).SetActive(minAge <= year && year <= maxAge);
    }
}

// Waits out the clip before it returns, so calls in a row speak one after the other. Without a
// sound manager only SOUND_DELAY passes.
engine::Routine LevelSelectMenu::Say(SoundName sound) {
    float length = 0;
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound);
        length = sounds->GetClipLength(sound, 0);
    }
    co_await engine::WaitSeconds(length + SOUND_DELAY);
}

engine::Routine LevelSelectMenu::Introduce() {
    co_await engine::NextFrame();
    const int levelsCompleted = LevelsCompleted();
    if (levelsCompleted != _previousLevelCompleted) {
        _previousLevelCompleted = levelsCompleted;
        co_await Say(SoundName::VO_GENERIC_MORE_LEVELS);
        co_await Say(_colorSound);
        co_await Say(SoundName::VO_GENERIC_STARS);
    }
    ChooseHighlightCategory();
    // The highest age over all rows has to be known first, since the stars of each row are then
    // counted for that one age. With no stars the whole sentence is left out.
    int age = 0;
    for (const UILevelCategory* row : _levelCategories) {
        age = std::max(age, row->GetLastUnlockedAge(true));
    }
    int stars = 0;
    for (const UILevelCategory* row : _levelCategories) {
        stars += row->GetStarsCount(age);
    }
    if (stars > 0) {
        co_await Say(SoundName::VO_GENERIC_AT_AGE);
        co_await Say(SpokenNumber(age));
        co_await Say(SoundName::VO_GENERIC_YOU_HAVE);
        co_await Say(SpokenNumber(stars));
        co_await Say(_colorSound);
        co_await Say(SoundName::VO_GENERIC_STARS);
    }
    co_await engine::WaitSeconds(kPauseBeforeQuestion);
    co_await Say(SoundName::VO_GENERIC_SHALL_WE_DO_NEXT);
    if (_highlightCategory != nullptr) {
        _highlightCategory->Highlight();
    }
    // From here on taps count, and the reminder's time runs from the end of the speech.
    _isInitialized = true;
    _timeout = 0;
}

// Only a strictly higher age replaces the current choice. With rows at 4, 6 and 6, a random start
// on the third keeps it, while a start on the first moves to the second.
void LevelSelectMenu::ChooseHighlightCategory() {
    if (_levelCategories.empty()) {
        _highlightCategory = nullptr;
        return;
    }
    // A random row first, so that rows that tie take turns being suggested.
    _highlightCategory = _levelCategories[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(_levelCategories.size())))];
    int best = _highlightCategory->GetLastUnlockedAge(false);
    for (UILevelCategory* row : _levelCategories) {
        const int value = row->GetLastUnlockedAge(false);
        if (value > best) {
            best = value;
            _highlightCategory = row;
        }
    }
}

void LevelSelectMenu::SayReminder() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(SoundName::VO_GENERIC_TOUCH_LEVEL);
    }
    if (_highlightCategory != nullptr) {
        _highlightCategory->Highlight();
    }
}

void LevelSelectMenu::HandleLevelSelected(const std::shared_ptr<const LevelData>& level) {
    // Tapping a level during the introduction has no effect.
    if (!_isInitialized) {
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopVoiceOver();
    }
    if (MainManager* main = MainManager::Instance()) {
        // Stored before the menu closes, so the choice is in place for whatever the closing sets
        // off.
        main->SetLevelData(level);
    }
    // Calls the base version by name: this class's own HandleBack would also leave for the main
    // scene.
    BaseMenu::HandleBack();
}

// Going back without choosing a level leaves the game: the menu closes and the main scene is
// loaded through the loading scene.
void LevelSelectMenu::HandleBack() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopVoiceOver();
    }
    BaseMenu::HandleBack();
    LoadingManager::LoadWithLoadingScene(std::string(GameConstants::MAIN_SCENE),
                                         GameManagerBase::SceneName());
}

}  // namespace tovik
