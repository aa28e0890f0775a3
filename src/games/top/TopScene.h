#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kTopSceneName = "top";
// The game's catalogue entry.
inline constexpr const char* kTopGame = "Tovik/Games/Top/GameTop";

// A playroom: the big spinning top with its handle on the left, the word across the top, a
// row of little creatures on the rug, and the level-select menu.
void BuildTopScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
