#pragma once

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr const char* kRhymesSceneName = "rhymes";
// The game's catalogue entry.
inline constexpr const char* kRhymesGame = "Tovik/Games/Rhymes/GameRhymes";

// A reading room: the age groups to choose from, the list of a group's rhymes and songs, and
// the page a rhyme is read on, each fading in over the other.
void BuildRhymesScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
