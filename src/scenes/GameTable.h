#pragma once

#include <span>
#include <string_view>

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

// One game as the app knows it: the scene its tile opens, the catalogue asset the tile shows,
// and the builder that lays that scene out.
struct GameEntry {
    std::string_view sceneName;
    std::string_view catalogueAsset;
    void (*buildScene)(engine::Scene& scene, const SceneKit& kit);
};

// Every game, in the order the home screen shows them.
std::span<const GameEntry> Games();

}  // namespace tovik
