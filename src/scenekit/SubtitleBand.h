#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"
#include "src/subtitles/SubtitleManager.h"

namespace tovik {

// The scene's subtitles: a canvas of its own over the menus, with a dark pill near the bottom
// edge that holds up to two lines of the spoken prompt and is away while nothing is spoken.
SubtitleManager& AddSubtitleBand(engine::Scene& scene, const SceneKit& kit,
                                 engine::Vec2 referenceResolution);

}  // namespace tovik
