#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "src/core/ContentFields.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

class LevelData;
class PlayerData;

// One slot of the level-select grid: the levels of one category and one whole year, a star for
// each, a lock until the year before is done, and a button that picks what to play.
class UILevelSelect : public engine::Component {
public:
    static constexpr const char* kHighlightTrigger = "Highlight";

    // Set by the scene builder.
    engine::ui::Image* _levelImage = nullptr;
    engine::ui::Button* _levelButton = nullptr;
    std::optional<engine::Template> _starTemplate;
    engine::GameObject* _starParent = nullptr;
    Picture _lockedSprite;
    Picture _unlockedSprite;
    Picture _emptySprite;
    Picture _starSprite;
    Picture _noStarSprite;
    engine::anim::Animator* _animator = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    engine::Event<const std::shared_ptr<const LevelData>&> OnLevelSelected;

    void Setup(int age, engine::Colour starColor);
    // Keeps levels of the slot's year only, each once.
    void AddLevelData(std::shared_ptr<const LevelData> level);
    void Display(bool isLocked);
    // An empty slot counts as completed, so that it never keeps the next year closed.
    bool IsCompleted() const;
    int GetStarsCount() const;
    void Highlight();
    // The picture of a random parameter of a random level; empty when it has none.
    Picture GetRandomLevelSprite() const;
    void Clear();
    // The first level not yet completed, youngest first and in stage order on ties; the last
    // level once all are done; null for an empty slot.
    std::shared_ptr<const LevelData> ChooseLevel() const;

    int Age() const { return _age; }
    bool IsLocked() const { return _isLocked; }
    int LevelCount() const { return static_cast<int>(_levelDataList.size()); }
    // The picture the slot shows now, for those who check the grid.
    const Picture& ShownSprite() const { return _shownSprite; }

protected:
    void Awake() override;

private:
    void HandleClick();
    void ShowSprite(engine::ui::Image& image, const Picture& sprite) const;
    void LayOutStars(const PlayerData* player);

    std::vector<std::shared_ptr<const LevelData>> _levelDataList;
    std::vector<engine::ui::Image*> _stars;
    Picture _shownSprite;
    engine::Colour _starColor;
    int _age = 0;
    bool _isLocked = false;
};

}  // namespace tovik
