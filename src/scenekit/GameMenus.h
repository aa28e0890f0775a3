#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// The landscape canvas a game scene lays its screen, its menus and its subtitles out on.
inline constexpr engine::Vec2 kLandscapeCanvas{1920, 1080};

// What every game scene has over its play: the bar with the child's avatar and the pause
// button, and the pause menu, on a canvas of `referenceResolution`.
void AddGameMenus(engine::Scene& scene, const SceneKit& kit, engine::Vec2 referenceResolution);

}  // namespace tovik
