#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// The part of a texture to draw, in texture coordinates: (u0, v0) is the region's top-left
// corner and (u1, v1) its bottom-right, as in Vertex. Swapping u0 and u1 mirrors the picture.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Where the picture's corners land on screen; any four points, so it may be skewed.
struct Quad {
    Vec2 bottomLeft, bottomRight, topRight, topLeft;
};

// A tint for each corner, blended across the picture.
struct CornerTints {
    Colour bottomLeft, bottomRight, topRight, topLeft;
};

struct Mesh;

// Adds the picture's two triangles to a mesh drawn with its texture.
void AddImage(Mesh& mesh, const Quad& corners, UvRect uv, const CornerTints& tints);

// The tint multiplies the texture's colour and alpha; white leaves the picture as it is.
void DrawImage(Renderer& renderer, TextureId texture, const Quad& corners, UvRect uv = {},
               Colour tint = {});
void DrawImage(Renderer& renderer, TextureId texture, const Quad& corners, UvRect uv,
               const CornerTints& tints);
// Turned by rotationDegrees counter-clockwise about the rectangle's centre.
void DrawImage(Renderer& renderer, TextureId texture, Rect rect, float rotationDegrees = 0,
               UvRect uv = {}, Colour tint = {});

}  // namespace engine::render
