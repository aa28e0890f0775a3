#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// Triangles gathered for one DrawTriangles call.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // The new vertex's index.
    std::uint32_t Add(Vec2 position, Colour colour, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Fills a convex outline given corner by corner.
    void AddConvex(std::span<const Vec2> outline, Colour colour);
    // Fills the band between two closed outlines whose points correspond one to one.
    void AddBand(std::span<const Vec2> outer, std::span<const Vec2> inner, Colour colour);

    void Draw(Renderer& renderer, TextureId texture = kNoTexture) const;
};

}  // namespace engine::render
