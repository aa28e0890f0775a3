#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kBlocksSceneName = "blocks";
// The game's catalogue entry.
inline constexpr const char* kBlocksGame = "Tovik/Games/Blocks/GameBlocks";

// A playroom: three picture cards over a wooden floor where the blocks land, the board of
// outlines that drops in for the shape phase, and the level-select menu.
void BuildBlocksScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
