#pragma once

#include "engine/render/Renderer.h"

namespace engine {
class SceneManager;
}

namespace engine::ui {

// Draws every enabled world graphic on an active object of the loaded scenes through the main
// camera, by sorting order; without a camera nothing is drawn, since nothing says where. The
// graphics under a StaticLayer are drawn as one layer.
void DrawWorld(render::Renderer& renderer, const SceneManager& scenes);

// The whole frame's scenes: canvases by sort order with the world drawn among them at the
// main camera's world order (see OrthographicCamera::WorldOrder).
void DrawScenes(render::Renderer& renderer, const SceneManager& scenes);

}  // namespace engine::ui
