#pragma once

#include "engine/core/SceneManager.h"
#include "src/scenes/SceneKit.h"

namespace tovik {

// The main scene and the loading scene; each game adds its own.
void RegisterAppScenes(engine::SceneManager& scenes, const SceneKit& kit);

}  // namespace tovik
