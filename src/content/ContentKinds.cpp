/*
 * Ties each kind name found in content files to the C++ class that reads it. MakeKinds fills the
 * table once and ContentKinds hands out that same table on every call. A new record class must be
 * registered here under the exact text its files use.
 */
#include "src/content/ContentKinds.h"

#include "src/audio/SoundData.h"
#include "src/content/BalanceData.h"
#include "src/content/BookRecords.h"
#include "src/content/GameData.h"
#include "src/content/PictureRecords.h"
#include "src/content/RhymeData.h"
#include "src/content/WordRecords.h"

namespace tovik {
namespace {
// The shared bases GameData and LevelObjectData are left out, as they have no Read of their own.
// The simple game kinds can be listed separately because each alias uses a different tag, which
// makes it a distinct type.
engine::assets::AssetKinds MakeKinds() {
    engine::assets::AssetKinds kinds;
    kinds.Register<AvatarData>("AvatarData");
    kinds.Register<BalanceData>("BalanceData");
    kinds.Register<BookData>("BookData");
    kinds.Register<BookPageData>("BookPageData");
    kinds.Register<CharacterData>("CharacterData");
    kinds.Register<ColoredShapeData>("ColoredShapeData");
    kinds.Register<EmotionData>("EmotionData");
    kinds.Register<GameDataABC>("GameDataABC");
    kinds.Register<GameDataBalloons>("GameDataBalloons");
    kinds.Register<GameDataBlocks>("GameDataBlocks");
    kinds.Register<GameDataCounting>("GameDataCounting");
    kinds.Register<GameDataEar>("GameDataEar");
    kinds.Register<GameDataEggs>("GameDataEggs");
    kinds.Register<GameDataFaces>("GameDataFaces");
    kinds.Register<GameDataHare>("GameDataHare");
    kinds.Register<GameDataRhymes>("GameDataRhymes");
    kinds.Register<GameDataSand>("GameDataSand");
    kinds.Register<GameDataTeeter>("GameDataTeeter");
    kinds.Register<GameDataTop>("GameDataTop");
    kinds.Register<GameDataTrain>("GameDataTrain");
    kinds.Register<HyperlinkData>("HyperlinkData");
    kinds.Register<ImageSoundData>("ImageSoundData");
    kinds.Register<LevelData>("LevelData");
    kinds.Register<RhymeContainerData>("RhymeContainerData");
    kinds.Register<RhymeData>("RhymeData");
    kinds.Register<RhymingWordData>("RhymingWordData");
    kinds.Register<ShapeData>("ShapeData");
    kinds.Register<SkillData>("SkillData");
    kinds.Register<SoundData>("SoundData");
    kinds.Register<SpellingData>("SpellingData");
    kinds.Register<SpellingWordData>("SpellingWordData");
    kinds.Register<StageData>("StageData");
    kinds.Register<UnlockedEmotionData>("UnlockedEmotionData");
    return kinds;
}
}  // namespace

const engine::assets::AssetKinds& ContentKinds() {
    // Built on the first call, so code that runs during start-up in another source file can ask
    // for it at any time; the language makes this initialisation happen once even with several
    // threads.
    static const engine::assets::AssetKinds kinds = MakeKinds();
    return kinds;
}

}  // namespace tovik
