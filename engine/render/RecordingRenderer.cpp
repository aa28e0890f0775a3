/*
 * Keeps the calls that the base class lets through instead of drawing them. Vertices and indices
 * are copied, as the spans need not outlive the call, and stored with their bounds and the clip of
 * that moment. Of a texture only the size is kept.
 */
#include "engine/render/RecordingRenderer.h"

#include <algorithm>

namespace engine::render {
namespace {

// The vertices must not be empty; DrawTriangles sees to that by passing on only calls with at
// least one valid index.
Rect BoundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Vec2 RecordingRenderer::TextureSize(TextureId texture) const {
    const Vec2* size = textures_.Find(texture);
    return size == nullptr ? Vec2{} : *size;
}

Image RecordingRenderer::ReadPixels() {
    return Image(static_cast<int>(outputSize_.x), static_cast<int>(outputSize_.y),
                 ToRgba8(clearColour_));
}

TextureId RecordingRenderer::MakeTexture(const Image& image) {
    return textures_.Add({static_cast<float>(image.Width()), static_cast<float>(image.Height())});
}

void RecordingRenderer::Clear(Colour clear) {
    clearColour_ = clear;
    // Dropped at the start of a frame, not its end, so a finished frame can still be inspected.
    calls_.clear();
}

void RecordingRenderer::Draw(std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, TextureId texture) {
    calls_.push_back({texture,
                      {vertices.begin(), vertices.end()},
                      {indices.begin(), indices.end()},
                      BoundsOf(vertices),
                      Clip()});
}

}  // namespace engine::render
