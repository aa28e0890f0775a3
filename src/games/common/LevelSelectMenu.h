#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "src/enums/SoundName.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

class GameData;
class LevelData;
class StageData;
class UILevelCategory;

// Lets the child pick the next level of a game: the main stage's levels in a grid of
// categories by year, an introduction that counts the child's stars, a suggested row, and a
// reminder after a while without a touch. The level picked goes to the running game.
class LevelSelectMenu : public BaseMenu {
public:
    static constexpr float TIMEOUT_DELAY = 20.0f;
    static constexpr float SOUND_DELAY = 0.2f;
    // The pause between the count of stars and the question.
    static constexpr float kPauseBeforeQuestion = 0.5f;

    // Set by the scene builder.
    std::optional<engine::Template> _categoryTemplate;
    engine::GameObject* _categoryParent = nullptr;
    // Child k stands for year k: every year of the grid, 0 included, has a heading.
    engine::GameObject* _headerParent = nullptr;
    engine::Colour _starColor;
    SoundName _colorSound = SoundName::VO_GENERIC_GOLD;

    // Takes a GameData only; anything else is a fault of the game that opened the menu.
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    // Back without a level leaves the game: it has nothing to play, and the child would be
    // left on an empty scene with only the pause button.
    void HandleBack() override;

    const std::vector<UILevelCategory*>& Categories() const { return _levelCategories; }
    const UILevelCategory* HighlightCategory() const { return _highlightCategory; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Update() override;

private:
    void BuildGrid();
    void ClearGrid();
    UILevelCategory& CategoryRow(const LevelData& level);
    void ShowHeaders(int minAge, int maxAge);
    engine::Routine Introduce();
    engine::Routine Say(SoundName sound);
    void ChooseHighlightCategory();
    void SayReminder();
    void HandleLevelSelected(const std::shared_ptr<const LevelData>& level);

    std::shared_ptr<const GameData> _gameData;
    const StageData* _stageData = nullptr;
    std::vector<UILevelCategory*> _levelCategories;
    UILevelCategory* _highlightCategory = nullptr;
    int _previousLevelCompleted = -1;
    float _timeout = 0;
    bool _isInitialized = false;
    engine::RoutineHandle _introduction;
};

}  // namespace tovik
