/*
 * Draws a filled, edged shape by carrying each outline point through the object's transform and
 * then the camera, so both the fill and the edge are laid out in screen pixels.
 */
#include "src/games/blocks/OutlineSprite.h"

#include "engine/core/Transform.h"
#include "engine/render/Polygon.h"
#include "engine/render/Polyline.h"
#include "engine/ui/OrthographicCamera.h"

namespace tovik {

void OutlineSprite::SetEdge(float width, engine::Colour colour) {
    edgeWidth_ = width;
    edgeColour_ = colour;
}

void OutlineSprite::Draw(engine::render::Renderer& renderer,
                         const engine::ui::OrthographicCamera& camera) {
    // Fewer than three corners enclose no area, and the edge code below also relies on corners 0
    // and 1 being there.
    if (outline_.size() < 3 || opacity_ <= 0) {
        return;
    }
    std::vector<engine::Vec2> screen;
    screen.reserve(outline_.size() + 2);
    for (const engine::Vec2 point : outline_) {
        const engine::Vec3 world = GetTransform().TransformPoint({point.x, point.y, 0});
        screen.push_back(camera.WorldToScreen({world.x, world.y}));
    }
    engine::Colour fill = colour_;
    fill.a *= opacity_;
    engine::render::FillPolygon(renderer, screen, fill);
    if (edgeWidth_ <= 0) {
        return;
    }
    // Closed past the first corner, so the first corner is joined like every other.
    screen.push_back(screen[0]);
    // A triangle's edge therefore runs through corners 0, 1, 2, 0, 1.
    screen.push_back(screen[1]);
    engine::Colour edge = edgeColour_;
    edge.a *= opacity_;
    // The object's scale moves the corners but does not thicken the edge; only the camera turns
    // its width into pixels.
    engine::render::DrawPolyline(renderer, screen, edgeWidth_ * camera.PixelsPerUnit(), edge, edge);
}

}  // namespace tovik
