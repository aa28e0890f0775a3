/*
 * Draws the star as one filled polygon: the object's rectangle is taken to screen coordinates, ten
 * corners are set around its centre, and the outline goes to the renderer in the shape's colour.
 */
#include "app/tovik/StarShape.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Polygon.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tovik::gallery {

void StarShape::Draw(engine::render::Renderer& renderer, const engine::ui::DrawContext& context) {
    const engine::ui::RectTransform* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    const engine::render::Rect screen = context.canvas.CanvasToScreen(rect->DisplayRect());
    const engine::Vec2 centre = screen.Centre();
    // Half the shorter side keeps the star inside a rectangle that is not square: 200 by 100 gives
    // a radius of 50.
    const float outer = std::min(screen.width, screen.height) / 2;
    // The inner points sit where the star's straight edges cross.
    const float inner = outer * 0.382f;
    constexpr int kCorners = 10;
    std::array<engine::Vec2, kCorners> outline;
    for (int i = 0; i < kCorners; ++i) {
        // Starts at 90 degrees and turns by 36 a corner: i = 0 gives pi/2, an outer point, i = 1
        // gives 0.7 pi, an inner one.
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5);
        const float radius = i % 2 == 0 ? outer : inner;
        outline[static_cast<std::size_t>(i)] = {centre.x + radius * std::cos(angle),
                                                centre.y + radius * std::sin(angle)};
    }
    engine::Colour colour = colour_;
    colour.a *= context.opacity;
    engine::render::FillPolygon(renderer, outline, colour);
}

}  // namespace tovik::gallery
