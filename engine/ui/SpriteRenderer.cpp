/*
 * Turns the object's world transform and size into a rectangle in screen pixels centred on the
 * object, and passes it with rotation and picture coordinates to Paint.
 */
#include "engine/ui/SpriteRenderer.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/OrthographicCamera.h"

namespace engine::ui {

void SpriteRenderer::Draw(render::Renderer& renderer, const OrthographicCamera& camera) {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 scale = transform.LossyScale();
    const float pixels = camera.PixelsPerUnit();
    const Vec2 size{size_.x * std::abs(scale.x) * pixels, size_.y * std::abs(scale.y) * pixels};
    const Vec2 centre = camera.WorldToScreen({position.x, position.y});

    Placement placement;
    placement.screen = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    placement.rotationDegrees = transform.Rotation();
    placement.scale = pixels;
    // A flip and a negative scale cancel out: with flipX_ set and a scale of -1 both sides are
    // true, so u0 and u1 stay put.
    if (flipX_ != (scale.x < 0)) {
        std::swap(placement.uv.u0, placement.uv.u1);
    }
    if (flipY_ != (scale.y < 0)) {
        std::swap(placement.uv.v0, placement.uv.v1);
    }
    Paint(renderer, placement);
}

}  // namespace engine::ui
