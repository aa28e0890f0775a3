/*
 * Builds the catalogue from its asset files and answers which level or stage applies. Games refer
 * to stages, stages to a skill and a list of levels, and levels to their content records, with
 * each Read resolving the references one step down. The lookups here fall back to blank records,
 * so callers need no null check when a list is empty.
 */
#include "src/content/GameData.h"
#include "src/content/LevelData.h"
#include "src/content/SkillData.h"
#include "src/content/StageData.h"

namespace tovik {

std::shared_ptr<LevelData> LevelData::Read(engine::assets::AssetReader& reader) {
    auto level = std::make_shared<LevelData>();
    level->_category = ReadEnum<LevelCategory>(reader, "_category");
    level->_age = reader.Float("_age");
    level->_minScoreRequirement = reader.Int("_minScoreRequirement");
    level->_numberOfInteractions = reader.Int("_numberOfInteractions");
    level->_failuresMax = reader.Int("_failuresMax");
    // Read as plain assets because the record kind depends on the game, which a level does not
    // know; CheckLevel tests the kinds later.
    level->_parameters = reader.RefList<engine::assets::Asset>("_parameters");
    return level;
}

std::shared_ptr<SkillData> SkillData::Read(engine::assets::AssetReader& reader) {
    auto skill = std::make_shared<SkillData>();
    skill->_skill = ReadEnum<GameSkill>(reader, "_skill");
    skill->_nameKey = reader.String("_nameKey");
    skill->_previewSprite = reader.String("_previewSprite");
    skill->_descriptionKey = reader.String("_descriptionKey");
    skill->_descriptionAudio = ReadEnum(reader, "_descriptionAudio", SoundName::NO_SOUND);
    return skill;
}

// A level's requirement acts as the highest score it still serves. With requirements 0, 10 and 20,
// score 0 gives the first level, scores 1 to 10 the second, and 11 or more the third. The list
// must be in ascending order for this to hold, which CheckStage verifies.
std::shared_ptr<const LevelData> StageData::GetLevelData(int score) const {
    if (_levelData.empty()) {
        return std::make_shared<const LevelData>();
    }
    // Stops before the last level, whose own requirement is never tested: it takes every score the
    // others leave.
    for (std::size_t i = 0; i + 1 < _levelData.size(); ++i) {
        if (_levelData[i]->MinScoreRequirement() >= score) {
            return _levelData[i];
        }
    }
    return _levelData.back();
}

std::shared_ptr<StageData> StageData::Read(engine::assets::AssetReader& reader) {
    auto stage = std::make_shared<StageData>();
    stage->_skillData = reader.Ref<SkillData>("_skillData");
    stage->_levelData = reader.RefList<LevelData>("_levelData");
    return stage;
}

const StageData& GameData::MainStageData() const {
    // Static, so the returned reference stays valid after the call.
    static const StageData blank;
    return _stageData.empty() ? blank : *_stageData[MAIN_STAGE_INDEX];
}

// Fills the fields common to all games; each game kind's Read calls it on its new object before
// reading its own.
void GameData::ReadFields(engine::assets::AssetReader& reader) {
    _gameGroups = ReadEnumList<GameGroup>(reader, "_gameGroups");
    _gameTargets = ReadEnumList<GameTarget>(reader, "_gameTargets");
    _featured = reader.BoolList("_featured");
    _priority = reader.IntList("_priority");
    _sceneName = reader.String("_sceneName");
    _nameKey = reader.String("_nameKey");
    _descriptionKey = reader.String("_descriptionKey");
    _maxScoreLimit = reader.Int("_maxScoreLimit");
    _previewSprite = reader.String("_previewSprite");
    _descriptionAudio = ReadEnum(reader, "_descriptionAudio", SoundName::NO_SOUND);
    _introAudio = ReadEnum(reader, "_introAudio", SoundName::NO_SOUND);
    _outroAudio = ReadEnum(reader, "_outroAudio", SoundName::NO_SOUND);
    _stageData = reader.RefList<StageData>("_stageData");
}

std::shared_ptr<GameDataBalloons> GameDataBalloons::Read(engine::assets::AssetReader& reader) {
    auto game = std::make_shared<GameDataBalloons>();
    game->ReadFields(reader);
    game->_minBalloons = reader.Int("_minBalloons");
    game->_maxBalloons = reader.Int("_maxBalloons");
    return game;
}

}  // namespace tovik
