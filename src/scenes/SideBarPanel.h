#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class UISideBar;

// The parents' side bar over the home screen: edit the profile, and the information pages.
UISideBar& AddSideBar(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
