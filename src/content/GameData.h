#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/content/StageData.h"
#include "src/core/ContentFields.h"
#include "src/enums/CatalogueEnums.h"
#include "src/enums/SoundName.h"

namespace tovik {

// One learning game. Each game has its own kind below, so that content names the right one.
class GameData : public engine::assets::Asset {
public:
    static constexpr std::size_t MAIN_STAGE_INDEX = 0;

    const std::vector<GameGroup>& GameGroups() const { return _gameGroups; }
    const std::vector<GameTarget>& GameTargets() const { return _gameTargets; }
    const std::vector<bool>& Featured() const { return _featured; }
    const std::vector<int>& Priority() const { return _priority; }
    const std::string& Scene() const { return _sceneName; }
    // The name key; also the game's identity in analytics.
    const std::string& Name() const { return _nameKey; }
    const std::string& Description() const { return _descriptionKey; }
    int MaxScoreLimit() const { return _maxScoreLimit; }
    const Picture& PreviewSprite() const { return _previewSprite; }
    SoundName DescriptionAudio() const { return _descriptionAudio; }
    SoundName IntroAudio() const { return _introAudio; }
    SoundName OutroAudio() const { return _outroAudio; }
    const std::vector<std::shared_ptr<const StageData>>& Stages() const { return _stageData; }
    // Stage 0, whose skill scores and measures the game. The content checker makes sure every
    // game has one; a game without is a content fault and gets a blank stage.
    const StageData& MainStageData() const;

protected:
    void ReadFields(engine::assets::AssetReader& reader);

private:
    std::vector<GameGroup> _gameGroups;
    std::vector<GameTarget> _gameTargets;
    std::vector<bool> _featured;
    std::vector<int> _priority;
    std::string _sceneName;
    std::string _nameKey;
    std::string _descriptionKey;
    int _maxScoreLimit = 0;
    Picture _previewSprite;
    SoundName _descriptionAudio = SoundName::NO_SOUND;
    SoundName _introAudio = SoundName::NO_SOUND;
    SoundName _outroAudio = SoundName::NO_SOUND;
    std::vector<std::shared_ptr<const StageData>> _stageData;
};

// The game kinds that add nothing to GameData.
template <class Tag>
class GameDataKind : public GameData {
public:
    static std::shared_ptr<GameDataKind> Read(engine::assets::AssetReader& reader) {
        auto game = std::make_shared<GameDataKind>();
        game->ReadFields(reader);
        return game;
    }
};

using GameDataABC = GameDataKind<struct ABCGame>;
using GameDataBlocks = GameDataKind<struct BlocksGame>;
using GameDataCounting = GameDataKind<struct CountingGame>;
using GameDataEar = GameDataKind<struct EarGame>;
using GameDataEggs = GameDataKind<struct EggsGame>;
using GameDataFaces = GameDataKind<struct FacesGame>;
using GameDataHare = GameDataKind<struct HareGame>;
using GameDataRhymes = GameDataKind<struct RhymesGame>;
using GameDataSand = GameDataKind<struct SandGame>;
using GameDataTeeter = GameDataKind<struct TeeterGame>;
using GameDataTop = GameDataKind<struct TopGame>;
using GameDataTrain = GameDataKind<struct TrainGame>;

// The Balloons game also says how many balloons are on screen at once.
class GameDataBalloons : public GameData {
public:
    int MinBalloons() const { return _minBalloons; }
    int MaxBalloons() const { return _maxBalloons; }

    static std::shared_ptr<GameDataBalloons> Read(engine::assets::AssetReader& reader);

private:
    int _minBalloons = 0;
    int _maxBalloons = 0;
};

}  // namespace tovik
