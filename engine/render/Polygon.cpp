/*
 * Triangulates the outline, then adds its points as vertices in the same order so that the indices
 * fit them; without triangles nothing is drawn.
 */
#include "engine/render/Polygon.h"

#include "engine/render/Mesh.h"
#include "engine/render/Triangulation.h"

namespace engine::render {

void FillPolygon(Renderer& renderer, std::span<const Vec2> outline, Colour colour) {
    Mesh mesh;
    mesh.indices = TriangulatePolygon(outline);
    if (mesh.indices.empty()) {
        return;
    }
    for (const Vec2 point : outline) {
        mesh.Add(point, colour);
    }
    mesh.Draw(renderer);
}

}  // namespace engine::render
