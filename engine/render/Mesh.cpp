/*
 * Gathers vertices and triangle indices until Draw hands them to the renderer in one call. Several
 * shapes can share a mesh, since each takes the current vertex count as its base and offsets its
 * indices by it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine::render {

std::uint32_t Mesh::Add(Vec2 position, Colour colour, Vec2 uv) {
    vertices.push_back({position, colour, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddConvex(std::span<const Vec2> outline, Colour colour) {
    if (outline.size() < 3) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 point : outline) {
        Add(point, colour);
    }
    // Zig-zag between the two ends of the outline rather than fan out from one corner: a fan's
    // long slivers each make a software rasteriser scan most of the shape's bounds.
    std::uint32_t low = base;
    std::uint32_t high = base + static_cast<std::uint32_t>(outline.size()) - 1;
    // Five points with base 0 give (0, 1, 4), (1, 3, 4) and (1, 2, 3): the ends close in by turns
    // until they are neighbours, after n - 2 triangles.
    while (high - low >= 2) {
        AddTriangle(low, low + 1, high);
        ++low;
        if (high - low >= 2) {
            AddTriangle(low, high - 1, high);
            --high;
        }
    }
}

void Mesh::AddBand(std::span<const Vec2> outer, std::span<const Vec2> inner, Colour colour) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto count = static_cast<std::uint32_t>(std::min(outer.size(), inner.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        Add(outer[i], colour);
        Add(inner[i], colour);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t outerHere = base + 2 * i;
        // Outer points sit at even offsets from base, each with its inner partner right after it.
        // The modulo closes the ring: with four points, i = 3 joins offset 6 to offset 0.
        const std::uint32_t outerNext = base + 2 * ((i + 1) % count);
        AddTriangle(outerHere, outerNext, outerHere + 1);
        AddTriangle(outerHere + 1, outerNext, outerNext + 1);
    }
}

void Mesh::Draw(Renderer& renderer, TextureId texture) const {
    renderer.DrawTriangles(vertices, indices, texture);
}

}  // namespace engine::render
