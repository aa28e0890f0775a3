/*
 * Builds one row of the level grid and decides which of its years are open. Levels are sorted into
 * slots by whole year, with slots made on demand; Display then fills the gaps and unlocks from
 * left to right, so the levels have to be added before it. Setup comes first of all, since new
 * slots take their star colour from it. A pick in a slot is passed on through the row's own event.
 */
#include "src/games/common/UILevelCategory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "src/content/LevelData.h"
#include "src/games/common/UILevelSelect.h"

namespace tovik {

void UILevelCategory::Setup(LevelCategory category, engine::Colour starColor) {
    _category = category;
    _starColor = starColor;
}

void UILevelCategory::AddLevelData(const std::shared_ptr<const LevelData>& level) {
    // Rounds down to the whole year: a level of age 4.75 goes to the slot of year 4.
    const int age = static_cast<int>(std::floor(level->Age()));
    UILevelSelect* slot = SlotOf(age);
    (slot != nullptr ? *slot : AddSlot(age)).AddLevelData(level);
}

UILevelSelect* UILevelCategory::SlotOf(int age) const {
    const auto found = std::ranges::find_if(
        _levels, [age](const UILevelSelect* slot) { return slot->Age() == age; });
    return found == _levels.end() ? nullptr : *found;
}

UILevelSelect& UILevelCategory::AddSlot(int age) {
    // Levels may come in any order of age; the row keeps its slots, and their places on screen,
    // in order of year.
    const auto place = std::ranges::find_if(
        _levels, [age](const UILevelSelect* slot) { return slot->Age() > age; });
    engine::GameObject& object = _levelTemplate->Instantiate(*_levelParent);
    // Scripts and logs reach a slot by its year: "Slot2".
    object.SetName(_levelTemplate->Name() + std::to_string(age));
    auto& slot = *object.GetComponent<UILevelSelect>();
    slot.Setup(age, _starColor);
    slot.OnLevelSelected.Subscribe(*this, [this](const std::shared_ptr<const LevelData>& level) {
        OnLevelSelected.Raise(level);
    });
    // Taken before the insert, which invalidates `place`. With slots for 2, 3 and 5, a new year 4
    // finds the slot of 5, so its index in the list and among the siblings is 2.
    const auto index = static_cast<std::size_t>(place - _levels.begin());
    _levels.insert(place, &slot);
    object.SetSiblingIndex(index);
    return slot;
}

void UILevelCategory::Display(int minAge, int maxAge) {
    ShowCategorySprite();
    // The first year has none before it and starts open. With 2 done and 3 holding one star of
    // two, 2 and 3 are open and 4 is locked.
    bool previousCompleted = true;
    for (int age = minAge; age <= maxAge; ++age) {
        UILevelSelect* slot = SlotOf(age);
        if (slot == nullptr) {
            slot = &AddSlot(age);
        }
        slot->Display(!previousCompleted);
        previousCompleted = slot->IsCompleted();
    }
}

void UILevelCategory::ShowCategorySprite() {
    if (_categoryImage == nullptr || _pictures == nullptr) {
        return;
    }
    // The random level's picture goes first; the category's own is looked up only when that is
    // empty.
    Picture sprite = GetRandomCategorySprite();
    if (const auto own = _categorySprites.find(_category);
        sprite.empty() && own != _categorySprites.end()) {
        sprite = own->second;
    }
    // An image without picture would paint a solid block in the row's frame.
    _categoryImage->GetGameObject().SetActive(!sprite.empty());
    if (!sprite.empty()) {
        _categoryImage->SetTexture(_pictures->Picture(sprite));
    }
}

Picture UILevelCategory::GetRandomCategorySprite() const {
    // The draw leaves out slots without levels, which Display adds to fill gaps. The result can
    // still be empty, when the level drawn has no picture.
    std::vector<const UILevelSelect*> withLevels;
    std::ranges::copy_if(_levels, std::back_inserter(withLevels),
                         [](const UILevelSelect* slot) { return slot->LevelCount() > 0; });
    if (withLevels.empty()) {
        return {};
    }
    const UILevelSelect& slot = *withLevels[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(withLevels.size())))];
    return slot.GetRandomLevelSprite();
}

int UILevelCategory::GetLastUnlockedAge(bool includeCompleted) const {
    // The slots are in order of year, so the last starred one is the highest; year 0 counts
    // like any other.
    const auto starred =
        std::ranges::find_if(_levels.rbegin(), _levels.rend(), [](const UILevelSelect* slot) {
            return !slot->IsLocked() && slot->LevelCount() > 0 && slot->GetStarsCount() > 0;
        });
    if (starred == _levels.rend()) {
        return 0;
    }
    if (!includeCompleted && (*starred)->IsCompleted()) {
        // Being INT_MIN, this lies below the 0 of a row without stars, so a search for the highest
        // value passes over a finished row.
        return kCompletedAge;
    }
    return (*starred)->Age();
}

int UILevelCategory::GetStarsCount(int age) const {
    const UILevelSelect* slot = SlotOf(age);
    return slot == nullptr ? 0 : slot->GetStarsCount();
}

void UILevelCategory::Highlight() {
    if (_levels.empty()) {
        return;
    }
    // The youngest slot is the fallback: it pulses when no later slot is open and has levels.
    UILevelSelect* chosen = _levels.front();
    for (UILevelSelect* slot : _levels) {
        if (!slot->IsLocked() && slot->LevelCount() > 0 && slot->Age() > chosen->Age()) {
            chosen = slot;
        }
    }
    chosen->Highlight();
}

// Each slot removes its stars before its own object is destroyed. The list holds plain pointers,
// so it is emptied too; otherwise SlotOf would hand out slots that are gone.
void UILevelCategory::Clear() {
    for (UILevelSelect* slot : _levels) {
        slot->Clear();
        engine::Destroy(slot->GetGameObject());
    }
    _levels.clear();
}

}  // namespace tovik
