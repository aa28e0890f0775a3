#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// The menus, profile handling and game choice; on its first load also the app's root objects
// that live for the whole run (a later load's copies remove themselves).
void BuildMainScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
