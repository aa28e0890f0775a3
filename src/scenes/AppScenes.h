#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// The main scene, the loading scene, the microphone check's own scene and the scene of every
// game in the games table.
void RegisterAppScenes(engine::SceneManager& scenes, const SceneKit& kit);

// The names of those scenes, in alphabetical order, and the same as one text: "a, b, c".
std::vector<std::string> AppSceneNames();
std::string AppSceneList();

}  // namespace tovik
