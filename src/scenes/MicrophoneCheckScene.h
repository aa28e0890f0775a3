#pragma once

#include <string_view>

#include "engine/core/Scene.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

inline constexpr std::string_view kMicrophoneCheckSceneName = "microphone-check";

// The microphone check of the speaking games on a scene of its own, with the game bar and the
// subtitles a game scene has; MicrophoneCheckPreview runs it.
void BuildMicrophoneCheckScene(engine::Scene& scene, const SceneKit& kit);

}  // namespace tovik
