/*
 * Fills and strokes rectangles by building outlines, turning them into a mesh and drawing it at
 * once. A plain rectangle is a rounded one of radius zero, whose corners come down to one point
 * each.
 */
#include "engine/render/RectShapes.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace engine::render {

void FillRect(Renderer& renderer, Rect rect, Colour colour) {
    FillRoundedRect(renderer, rect, 0, colour);
}

void FillRoundedRect(Renderer& renderer, Rect rect, float radius, Colour colour) {
    if (rect.IsEmpty()) {
        return;
    }
    const float corner = CornerRadius(rect, radius);
    Mesh mesh;
    mesh.AddConvex(RoundedRectOutline(rect, corner, CornerSegments(corner)), colour);
    mesh.Draw(renderer);
}

void StrokeRoundedRect(Renderer& renderer, Rect rect, float radius, float width, Colour colour) {
    if (rect.IsEmpty() || width <= 0) {
        return;
    }
    // From here on the inner rectangle would have no area: 100 by 40 with a width of 20 leaves 40
    // - 2 * 20 = 0.
    if (2 * width >= std::min(rect.width, rect.height)) {
        FillRoundedRect(renderer, rect, radius, colour);
        return;
    }
    const float corner = CornerRadius(rect, radius);
    const Rect inside{rect.x + width, rect.y + width, rect.width - 2 * width,
                      rect.height - 2 * width};
    // Both outlines use the outer corner's count because AddBand pairs points by index; an inner
    // radius of zero just repeats its corner point.
    const int segments = CornerSegments(corner);
    Mesh mesh;
    mesh.AddBand(RoundedRectOutline(rect, corner, segments),
                 RoundedRectOutline(inside, std::max(corner - width, 0.0f), segments), colour);
    mesh.Draw(renderer);
}

}  // namespace engine::render
