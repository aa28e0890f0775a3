/*
 * Converts between world units, screen pixels and canvas units. The camera's centre falls on the
 * middle of the output, and the canvas conversions go by way of screen space.
 */
#include "engine/ui/OrthographicCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

OrthographicCamera* OrthographicCamera::Main(const SceneManager& scenes) {
    for (OrthographicCamera* camera : scenes.FindObjectsOfType<OrthographicCamera>()) {
        if (camera->Enabled()) {
            return camera;
        }
    }
    return nullptr;
}

OrthographicCamera* OrthographicCamera::Main() {
    return Main(Engine::Current().Scenes());
}

float OrthographicCamera::PixelsPerUnit() const {
    // The output's height shows twice the orthographic size: the defaults give 1920 / 10 = 192
    // pixels per unit. A size of zero or less falls back to 1 instead of dividing by it.
    return orthographicSize_ > 0 ? outputSize_.y / (2 * orthographicSize_) : 1;
}

Vec2 OrthographicCamera::Centre() const {
    const Vec3 position = GetTransform().Position();
    return {position.x, position.y};
}

Vec2 OrthographicCamera::WorldToScreen(Vec2 world) const {
    return (world - Centre()) * PixelsPerUnit() + outputSize_ * 0.5f;
}

Vec2 OrthographicCamera::ScreenToWorld(Vec2 screen) const {
    // Undoes WorldToScreen's steps in reverse order, so the two must change together.
    return (screen - outputSize_ * 0.5f) * (1 / PixelsPerUnit()) + Centre();
}

Vec2 OrthographicCamera::WorldToCanvas(Vec2 world, const Canvas& canvas) const {
    return canvas.ScreenToCanvas(WorldToScreen(world));
}

Vec2 OrthographicCamera::CanvasToWorld(Vec2 canvas, const Canvas& on) const {
    return ScreenToWorld(on.CanvasToScreen(canvas));
}

}  // namespace engine::ui
