/*
 * Turns a picture into two textured triangles: the overloads taking a rectangle or a single tint
 * reduce to the one with a tint per corner, which fills a fresh mesh through AddImage and draws it
 * at once.
 */
#include "engine/render/DrawImage.h"

#include "engine/render/Mesh.h"
#include "engine/render/VectorMath.h"

namespace engine::render {

void DrawImage(Renderer& renderer, TextureId texture, const Quad& corners, UvRect uv, Colour tint) {
    DrawImage(renderer, texture, corners, uv, CornerTints{tint, tint, tint, tint});
}

void AddImage(Mesh& mesh, const Quad& corners, UvRect uv, const CornerTints& tints) {
    // v grows downwards in the texture while y grows upwards on the quad, so bottom corners take
    // v1.
    const auto bottomLeft = mesh.Add(corners.bottomLeft, tints.bottomLeft, {uv.u0, uv.v1});
    const auto bottomRight = mesh.Add(corners.bottomRight, tints.bottomRight, {uv.u1, uv.v1});
    const auto topRight = mesh.Add(corners.topRight, tints.topRight, {uv.u1, uv.v0});
    const auto topLeft = mesh.Add(corners.topLeft, tints.topLeft, {uv.u0, uv.v0});
    // Cut from the top-left to the bottom-right corner: SDL's software renderer recognises an
    // upright rectangle cut that way and copies it many times faster than two triangles.
    mesh.AddTriangle(topLeft, bottomLeft, bottomRight);
    mesh.AddTriangle(topLeft, bottomRight, topRight);
}

void DrawImage(Renderer& renderer, TextureId texture, const Quad& corners, UvRect uv,
               const CornerTints& tints) {
    Mesh mesh;
    AddImage(mesh, corners, uv, tints);
    mesh.Draw(renderer, texture);
}

void DrawImage(Renderer& renderer, TextureId texture, Rect rect, float rotationDegrees, UvRect uv,
               Colour tint) {
    const Vec2 centre = rect.Centre();
    const float radians = rotationDegrees * kDegreesToRadians;
    // x and y are signs picking a corner. In a 4 by 2 rectangle, corner(1, 1) is the offset (2,
    // 1), which a turn of 90 degrees makes (-1, 2) before the centre is added.
    const auto corner = [&](float x, float y) {
        return centre + Rotated({x * rect.width / 2, y * rect.height / 2}, radians);
    };
    DrawImage(renderer, texture, Quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
              uv, tint);
}

}  // namespace engine::render
