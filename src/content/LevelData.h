#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/enums/CatalogueEnums.h"

namespace tovik {

// One level of a stage. A profile remembers completed levels by asset name, so level assets
// need names that are unique across the content.
class LevelData : public engine::assets::Asset {
public:
    LevelCategory Category() const { return _category; }
    float Age() const { return _age; }
    int MinScoreRequirement() const { return _minScoreRequirement; }
    int NumberOfInteractions() const { return _numberOfInteractions; }
    int FailuresMax() const { return _failuresMax; }
    // The level's content records; each game knows which kinds it reads.
    const std::vector<std::shared_ptr<const engine::assets::Asset>>& Parameters() const {
        return _parameters;
    }

    static std::shared_ptr<LevelData> Read(engine::assets::AssetReader& reader);

private:
    LevelCategory _category = LevelCategory::None;
    float _age = 0;
    int _minScoreRequirement = 0;
    int _numberOfInteractions = 0;
    int _failuresMax = 0;
    std::vector<std::shared_ptr<const engine::assets::Asset>> _parameters;
};

}  // namespace tovik
