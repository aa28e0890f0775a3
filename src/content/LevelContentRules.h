#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "src/content/GameData.h"

namespace tovik {

// What the levels of one stage of a game must hold for the game to play them.
struct LevelContentRule {
    bool (*fits)(const engine::assets::Asset& parameter);
    std::string kindName;  // for the fault text: "CharacterData"
    std::size_t minimumCount = 1;
};

// None for a game kind whose levels are not checked.
std::optional<LevelContentRule> LevelContentRuleFor(const GameData& game, std::size_t stageIndex);

}  // namespace tovik
