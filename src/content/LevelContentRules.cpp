/*
 * Decides which record kind, and how many records, the levels of a game's stage must hold. The
 * game's dynamic type picks the rule, and the stage index matters only for the blocks game. The
 * rule goes back to the content checker as a test function, a name for messages and a minimum, so
 * the checker needs no knowledge of the kinds.
 */
#include "src/content/LevelContentRules.h"

#include "src/content/BalanceData.h"
#include "src/content/BookRecords.h"
#include "src/content/PictureRecords.h"
#include "src/content/RhymeData.h"
#include "src/content/WordRecords.h"

namespace tovik {
namespace {

// The cast also accepts classes derived from Kind, but not siblings: a ShapeData does not pass as
// an ImageSoundData.
template <class Kind>
bool Is(const engine::assets::Asset& parameter) {
    return dynamic_cast<const Kind*>(&parameter) != nullptr;
}

// The type does the checking and the name only appears in messages, so both must be changed
// together. The default minimum of 1 makes an empty level a fault.
template <class Kind>
LevelContentRule Every(std::string kindName, std::size_t minimumCount = 1) {
    return {&Is<Kind>, std::move(kindName), minimumCount};
}

template <class Game>
bool IsGame(const GameData& game) {
    return dynamic_cast<const Game*>(&game) != nullptr;
}

}  // namespace

std::optional<LevelContentRule> LevelContentRuleFor(const GameData& game, std::size_t stageIndex) {
    if (const auto* balloons = dynamic_cast<const GameDataBalloons*>(&game)) {
        // Every balloon on screen carries a different letter.
        const int needed = std::max(1, balloons->MaxBalloons());
        // The minimum follows the game's own setting: a maximum of 6 balloons needs 6 records,
        // while 0 or less still needs 1, which also keeps a negative number out of the unsigned
        // cast.
        return Every<CharacterData>("CharacterData", static_cast<std::size_t>(needed));
    }
    if (IsGame<GameDataABC>(game) || IsGame<GameDataCounting>(game)) {
        return Every<CharacterData>("CharacterData");
    }
    if (IsGame<GameDataBlocks>(game)) {
        // The picture stage, with a different word for each of the scene's three picture
        // options, then the coloured-shape stage.
        constexpr std::size_t kPictureOptions = 3;
        // Every stage after the first falls under the coloured-shape rule.
        return stageIndex == 0 ? Every<ImageSoundData>("ImageSoundData", kPictureOptions)
                               : Every<ColoredShapeData>("ColoredShapeData");
    }
    if (IsGame<GameDataEar>(game)) {
        return Every<ImageSoundData>("ImageSoundData");
    }
    if (IsGame<GameDataEggs>(game) || IsGame<GameDataHare>(game)) {
        return Every<SpellingData>("SpellingData");
    }
    if (IsGame<GameDataFaces>(game)) {
        return Every<UnlockedEmotionData>("UnlockedEmotionData");
    }
    if (IsGame<GameDataRhymes>(game)) {
        return Every<RhymeData>("RhymeData");
    }
    if (IsGame<GameDataSand>(game)) {
        return Every<ShapeData>("ShapeData");
    }
    if (IsGame<GameDataTeeter>(game)) {
        return Every<BalanceData>("BalanceData");
    }
    if (IsGame<GameDataTop>(game)) {
        return Every<SpellingWordData>("SpellingWordData");
    }
    if (IsGame<GameDataTrain>(game)) {
        return Every<RhymeContainerData>("RhymeContainerData");
    }
    return std::nullopt;
}

}  // namespace tovik
