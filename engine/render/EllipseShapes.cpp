/*
 * Draws filled ellipses and circular rings as meshes built from outlines whose point count comes
 * from EllipseSegments; sizes of zero or less draw nothing.
 */
#include "engine/render/EllipseShapes.h"

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace engine::render {

void FillCircle(Renderer& renderer, Vec2 centre, float radius, Colour colour) {
    FillEllipse(renderer, centre, {radius, radius}, colour);
}

void FillEllipse(Renderer& renderer, Vec2 centre, Vec2 radii, Colour colour) {
    if (radii.x <= 0 || radii.y <= 0) {
        return;
    }
    Mesh mesh;
    mesh.AddConvex(EllipseOutline(centre, radii, EllipseSegments(radii)), colour);
    mesh.Draw(renderer);
}

void StrokeCircle(Renderer& renderer, Vec2 centre, float radius, float width, Colour colour) {
    if (radius <= 0 || width <= 0) {
        return;
    }
    // The inner radius would be zero or negative, leaving no hole.
    if (width >= radius) {
        FillCircle(renderer, centre, radius, colour);
        return;
    }
    // Both outlines share one count, so their points pair up across the band.
    const int segments = EllipseSegments({radius, radius});
    const float inner = radius - width;
    Mesh mesh;
    mesh.AddBand(EllipseOutline(centre, {radius, radius}, segments),
                 EllipseOutline(centre, {inner, inner}, segments), colour);
    mesh.Draw(renderer);
}

}  // namespace engine::render
