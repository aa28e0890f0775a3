/*
 * Holds the decisions of the book game as free functions that keep no state: what follows a page,
 * which wrong face to offer and whether a book went well.
 */
#include "src/games/faces/FacesRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "src/content/BookRecords.h"
#include "src/content/DataManager.h"
#include "src/content/LevelData.h"
#include "src/enums/EnumText.h"

namespace tovik {

AfterPage StepAfterPage(int pageIndex, int pageCount, Emotion emotion,
                        const std::vector<Emotion>& unlockedEmotions) {
    // Pages count from 0, so of eight pages index 7 ends the book. A book without pages ends at
    // once.
    if (pageIndex >= pageCount - 1) {
        return AfterPage::EndBook;
    }
    const bool unlocked = std::find(unlockedEmotions.begin(), unlockedEmotions.end(), emotion) !=
                          unlockedEmotions.end();
    // None never leads to a question, even if the unlocked list contains it.
    return emotion != Emotion::None && unlocked ? AfterPage::Ask : AfterPage::TurnPage;
}

std::vector<Emotion> UnlockedEmotionsOf(const LevelData& level) {
    std::vector<Emotion> emotions;
    for (const auto& parameter : level.Parameters()) {
        // Parameters of other kinds are skipped; several matching ones are joined, and repeats are
        // kept.
        if (const auto* unlocked = dynamic_cast<const UnlockedEmotionData*>(parameter.get())) {
            emotions.insert(emotions.end(), unlocked->UnlockedEmotions().begin(),
                            unlocked->UnlockedEmotions().end());
        }
    }
    return emotions;
}

std::optional<Emotion> ChooseWrongEmotion(Emotion right, Gender gender, bool plural,
                                          const DataManager& data, engine::Random& random) {
    std::vector<Emotion> drawable;
    for (const auto& entry : EnumTable<Emotion>()) {
        const Emotion emotion = entry.value;
        if (emotion != Emotion::None && emotion != right &&
            !data.GetEmotionSprite(emotion, gender, plural).empty()) {
            drawable.push_back(emotion);
        }
    }
    if (drawable.empty()) {
        return std::nullopt;
    }
    // Range has to leave out its upper end: two candidates give index 0 or 1.
    return drawable[static_cast<std::size_t>(random.Range(0, static_cast<int>(drawable.size())))];
}

bool BookSucceeded(const LevelData& level, int mistakes) {
    // The limit itself still passes: with 2 allowed, 2 mistakes succeed and 3 do not.
    return level.FailuresMax() >= mistakes;
}

}  // namespace tovik
