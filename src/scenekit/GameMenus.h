#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// What every game scene has over its play: the bar with the child's avatar and the pause
// button, and the pause menu, on a canvas of `referenceResolution`.
void AddGameMenus(engine::Scene& scene, const SceneKit& kit, engine::Vec2 referenceResolution);

}  // namespace tovik
