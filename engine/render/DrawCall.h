#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/TextureId.h"
#include "engine/render/Vertex.h"

namespace engine::render {

// One triangle call as a renderer was asked to draw it, under the clip then in force.
struct DrawCall {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The smallest rectangle around every vertex.
    Rect bounds;
    std::optional<Rect> clip;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// Bit for bit, so calls that compare the same draw the same pixels.
bool SameDrawCalls(std::span<const DrawCall> a, std::span<const DrawCall> b);

}  // namespace engine::render
