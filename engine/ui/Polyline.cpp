/*
 * Takes the points from local space to world space to screen pixels on each draw, keeping no
 * result, so a moved object or camera shows at the next draw.
 */
#include "engine/ui/Polyline.h"

#include "engine/core/Transform.h"
#include "engine/render/Polyline.h"
#include "engine/ui/OrthographicCamera.h"

namespace engine::ui {

void Polyline::SetColours(Colour start, Colour end) {
    startColour_ = start;
    endColour_ = end;
}

void Polyline::Draw(render::Renderer& renderer, const OrthographicCamera& camera) {
    std::vector<Vec2> screen;
    screen.reserve(points_.size());
    for (const Vec2 point : points_) {
        const Vec3 world = GetTransform().TransformPoint({point.x, point.y, 0});
        screen.push_back(camera.WorldToScreen({world.x, world.y}));
    }
    // Only the camera scales the width: 0.1 at 192 pixels per unit is 19.2 pixels.
    render::DrawPolyline(renderer, screen, width_ * camera.PixelsPerUnit(), startColour_,
                         endColour_);
}

}  // namespace engine::ui
