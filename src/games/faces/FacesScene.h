#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kFacesSceneName = "faces";
// The game's catalogue entry.
inline constexpr const char* kFacesGame = "Tovik/Games/Faces/GameFaces";

// A reading corner with autumn leaves drifting past: an open picture book with its "next"
// button, the two-face question over it, and the carousel of covers to choose a book from.
void BuildFacesScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
