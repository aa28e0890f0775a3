#pragma once

#include "engine/core/SceneManager.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// The main scene, the loading scene and the scene of every game in the games table.
void RegisterAppScenes(engine::SceneManager& scenes, const SceneKit& kit);

}  // namespace tovik
