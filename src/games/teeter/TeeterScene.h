#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kTeeterSceneName = "teeter";
// The game's catalogue entry.
inline constexpr const char* kTeeterGame = "Tovik/Games/Teeter/GameTeeter";

// A balance on a table with dice or numerals on one side, a tray of choices for the other, a
// gumball machine with a coin slot, and a pond with a fish.
void BuildTeeterScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
