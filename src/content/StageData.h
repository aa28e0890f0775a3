#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/content/LevelData.h"
#include "src/content/SkillData.h"

namespace tovik {

// One measured skill of a game with its levels, easiest first.
class StageData : public engine::assets::Asset {
public:
    const std::shared_ptr<const SkillData>& Skill() const { return _skillData; }
    const std::vector<std::shared_ptr<const LevelData>>& Levels() const { return _levelData; }

    // The first level whose requirement is at least `score`; the last level when none is (its
    // own requirement is not looked at); a blank level when the stage has none.
    std::shared_ptr<const LevelData> GetLevelData(int score) const;
    float GetAgeMeasurement(int score) const { return GetLevelData(score)->Age(); }

    static std::shared_ptr<StageData> Read(engine::assets::AssetReader& reader);

private:
    std::shared_ptr<const SkillData> _skillData;
    std::vector<std::shared_ptr<const LevelData>> _levelData;
};

}  // namespace tovik
