#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kBalloonsSceneName = "balloons";
// The game's catalogue entry.
inline constexpr const char* kBalloonsGame = "Tovik/Games/Balloons/GameBalloons";

// A sky with a monkey hanging under a bunch of letter balloons, and the panel with the letter
// to find.
void BuildBalloonsScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
