#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "src/core/ContentFields.h"
#include "src/enums/CatalogueEnums.h"

namespace engine::ui {
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

class LevelData;
class UILevelSelect;

// One row of the level-select grid: the slots of one category, one per whole year, left to
// right from the youngest, each open once the year before is done.
class UILevelCategory : public engine::Component {
public:
    // What GetLastUnlockedAge(false) gives for a row whose highest starred year is done.
    static constexpr int kCompletedAge = INT_MIN;

    // Set by the scene builder.
    std::optional<engine::Template> _levelTemplate;
    engine::GameObject* _levelParent = nullptr;
    engine::ui::Image* _categoryImage = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;
    // What a row shows when the level it picks brings no picture of its own.
    std::map<LevelCategory, Picture> _categorySprites;

    engine::Event<const std::shared_ptr<const LevelData>&> OnLevelSelected;

    void Setup(LevelCategory category, engine::Colour starColor);
    void AddLevelData(const std::shared_ptr<const LevelData>& level);
    // Fills the years `minAge` to `maxAge` with a slot each and opens those that may be played.
    void Display(int minAge, int maxAge);
    // The highest year with a star (0 when none); unless `includeCompleted`, kCompletedAge when
    // that year's slot is done.
    int GetLastUnlockedAge(bool includeCompleted) const;
    int GetStarsCount(int age) const;
    // Pulses the highest open slot that has levels.
    void Highlight();
    void Clear();

    LevelCategory Category() const { return _category; }
    // In order of year.
    const std::vector<UILevelSelect*>& Slots() const { return _levels; }

private:
    UILevelSelect* SlotOf(int age) const;
    UILevelSelect& AddSlot(int age);
    void ShowCategorySprite();
    Picture GetRandomCategorySprite() const;

    std::vector<UILevelSelect*> _levels;
    LevelCategory _category = LevelCategory::None;
    engine::Colour _starColor;
};

}  // namespace tovik
