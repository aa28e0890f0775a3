/*
 * Runs the slot of one year: gathers its levels, shows a lock, a picture or stars, and picks the
 * level to play when touched. Setup has to come before AddLevelData, which drops levels of another
 * year. Completion is not stored here but read from the current player each time it is needed,
 * whereas the lock and the pictures change only in Display, which must therefore run again to show
 * new progress.
 */
#include "src/games/common/UILevelSelect.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "src/content/LevelData.h"
#include "src/content/PictureRecords.h"
#include "src/content/WordRecords.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

// Held by the caller while it reads: without profiles the users list hands out a fresh
// default profile that nothing else keeps.
std::shared_ptr<const PlayerData> CurrentPlayer() {
    const SaveGameManager* saves = SaveGameManager::Instance();
    return saves == nullptr ? nullptr : saves->CurrentPlayer();
}

// Without a player no level counts as completed, so the slot shows no stars and ChooseLevel starts
// with the youngest level.
bool IsCompletedBy(const PlayerData* player, const LevelData& level) {
    return player != nullptr && player->IsLevelCompleted(level);
}

// Knows two kinds of parameter: one with a sprite of its own, and a spelling word, whose sprite
// comes from its image-sound record if it has one. Other kinds give an empty picture.
Picture PictureOf(const engine::assets::Asset& parameter) {
    if (const auto* picture = dynamic_cast<const LevelObjectData*>(&parameter)) {
        return picture->Sprite();
    }
    if (const auto* word = dynamic_cast<const SpellingWordData*>(&parameter)) {
        return word->ImageSound() == nullptr ? Picture{} : word->ImageSound()->Sprite();
    }
    return {};
}

}  // namespace

void UILevelSelect::Awake() {
    if (_levelButton != nullptr) {
        _levelButton->OnClick.Subscribe(*this, [this] { HandleClick(); });
    }
}

void UILevelSelect::Setup(int age, engine::Colour starColor) {
    _age = age;
    _starColor = starColor;
}

void UILevelSelect::AddLevelData(std::shared_ptr<const LevelData> level) {
    // Duplicates are found by pointer, not by content. One let in twice would add to both the
    // level count and the star count and get a second star on screen.
    if (level == nullptr || static_cast<int>(std::floor(level->Age())) != _age ||
        std::ranges::find(_levelDataList, level) != _levelDataList.end()) {
        return;
    }
    _levelDataList.push_back(std::move(level));
}

void UILevelSelect::Display(bool isLocked) {
    _isLocked = isLocked;
    if (_levelButton != nullptr) {
        _levelButton->SetInteractable(!isLocked);
    }
    if (isLocked || _levelDataList.empty()) {
        if (_starParent != nullptr) {
            _starParent->SetActive(false);
        }
        // Having no levels outranks the lock: a locked slot without levels shows the empty
        // picture.
        _shownSprite = _levelDataList.empty() ? _emptySprite : _lockedSprite;
    } else {
        // The temporary shared pointer lives until the end of this statement, so the profile stays
        // valid for the whole call.
        LayOutStars(CurrentPlayer().get());
        // Once a star is earned, the open picture gives way to the empty one and the stars tell
        // the state.
        _shownSprite = GetStarsCount() > 0 ? _emptySprite : _unlockedSprite;
    }
    if (_levelImage != nullptr) {
        ShowSprite(*_levelImage, _shownSprite);
    }
}

void UILevelSelect::LayOutStars(const PlayerData* player) {
    for (std::size_t i = 0; i < _levelDataList.size(); ++i) {
        // Star i belongs to level i, and stars from an earlier Display are used again: with two
        // stars and three levels, only i = 2 makes a new one. If none can be made, a null is
        // stored to keep the two lists in step.
        if (i == _stars.size()) {
            engine::ui::Image* star = nullptr;
            if (_starTemplate && _starParent != nullptr) {
                star = _starTemplate->Instantiate(*_starParent).GetComponent<engine::ui::Image>();
            }
            if (star != nullptr) {
                star->SetColour(_starColor);
            }
            _stars.push_back(star);
        }
        if (_stars[i] != nullptr) {
            ShowSprite(*_stars[i],
                       IsCompletedBy(player, *_levelDataList[i]) ? _starSprite : _noStarSprite);
        }
    }
    if (_starParent != nullptr) {
        // With 0 of 3 levels done the whole group is hidden; with 1 of 3 it shows one earned star
        // and two unearned.
        _starParent->SetActive(GetStarsCount() > 0);
    }
}

void UILevelSelect::ShowSprite(engine::ui::Image& image, const Picture& sprite) const {
    // An image without picture would paint a solid block, so no picture hides it.
    image.GetGameObject().SetActive(!sprite.empty());
    if (_pictures != nullptr && !sprite.empty()) {
        image.SetTexture(_pictures->Picture(sprite));
    }
}

bool UILevelSelect::IsCompleted() const {
    return GetStarsCount() == LevelCount();
}

int UILevelSelect::GetStarsCount() const {
    const auto held = CurrentPlayer();
    const PlayerData* player = held.get();
    return static_cast<int>(std::ranges::count_if(
        _levelDataList, [player](const auto& level) { return IsCompletedBy(player, *level); }));
}

void UILevelSelect::Highlight() {
    if (_animator != nullptr) {
        _animator->SetTrigger(kHighlightTrigger);
    }
}

Picture UILevelSelect::GetRandomLevelSprite() const {
    if (_levelDataList.empty()) {
        return {};
    }
    engine::Random& random = engine::Random::Shared();
    const LevelData& level = *_levelDataList[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(_levelDataList.size())))];
    const auto& parameters = level.Parameters();
    if (parameters.empty()) {
        return {};
    }
    const auto& parameter =
        parameters[static_cast<std::size_t>(random.Range(0, static_cast<int>(parameters.size())))];
    return parameter == nullptr ? Picture{} : PictureOf(*parameter);
}

// Stars and levels go together, as their indexes correspond. The year, the colour and the lock
// state stay as they were.
void UILevelSelect::Clear() {
    for (engine::ui::Image* star : _stars) {
        if (star != nullptr) {
            engine::Destroy(star->GetGameObject());
        }
    }
    _stars.clear();
    _levelDataList.clear();
}

std::shared_ptr<const LevelData> UILevelSelect::ChooseLevel() const {
    if (_levelDataList.empty()) {
        return nullptr;
    }
    const auto held = CurrentPlayer();
    const PlayerData* player = held.get();
    std::shared_ptr<const LevelData> chosen;
    for (const auto& level : _levelDataList) {
        // The strict comparison keeps the earlier level on a tie. For A at 4.5, B at 4.25 and C at
        // 4.25, B is chosen; once B is done, C; then A.
        if (!IsCompletedBy(player, *level) && (chosen == nullptr || level->Age() < chosen->Age())) {
            chosen = level;
        }
    }
    // The last level added, which need not be the oldest.
    return chosen != nullptr ? chosen : _levelDataList.back();
}

void UILevelSelect::HandleClick() {
    if (auto level = ChooseLevel()) {
        OnLevelSelected.Raise(level);
    }
}

}  // namespace tovik
