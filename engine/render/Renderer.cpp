/*
 * Checks and filters drawing requests before they reach the private virtual methods that a
 * subclass supplies. DrawTriangles tests each call against the top of the clip stack, or against
 * the whole output when the stack is empty. Each entry is stored already intersected with the one
 * beneath it, so the top alone is the clip in force, and changes to it are passed on through
 * ApplyClip. Replay sends stored calls down the same path.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

// An empty index list passes, so DrawTriangles skips it later without logging.
bool MakesWholeTriangles(std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    return indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(),
                                                  [&](std::uint32_t i) { return i < vertexCount; });
}

// Blending nothing over a pixel leaves it as it is.
bool AllClear(std::span<const Vertex> vertices) {
    // Tested after rounding to eight bits: an alpha of 0.001 is about 0.26 of a step and counts as
    // clear.
    return std::ranges::all_of(vertices, [](const Vertex& v) { return ToRgba8(v.colour).a == 0; });
}

// Whether every vertex lies beyond one edge of the area: then no triangle reaches into it.
bool AllOutside(std::span<const Vertex> vertices, Rect area) {
    float left = vertices.front().position.x, right = left;
    float bottom = vertices.front().position.y, top = bottom;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    // Merely touching an edge counts as outside, since such a triangle covers no area of the view.
    return right <= area.x || left >= area.Right() || top <= area.y || bottom >= area.Top();
}

}  // namespace

TextureId Renderer::CreateTexture(const Image& image) {
    if (image.IsEmpty()) {
        Log("render: an empty image makes no texture");
        return kNoTexture;
    }
    return MakeTexture(image);
}

void Renderer::UpdateTexture(TextureId texture, int x, int y, const Image& image) {
    const Vec2 size = TextureSize(texture);
    // A texture the renderer does not hold has size zero, so even a one-pixel image fails here.
    if (image.IsEmpty() || x < 0 || y < 0 || static_cast<float>(x + image.Width()) > size.x ||
        static_cast<float>(y + image.Height()) > size.y) {
        Log("render: an image that does not fit inside the texture was not copied into it");
        return;
    }
    ++textureUpdates_;
    UpdateTextureArea(texture, x, y, image);
}

void Renderer::BeginFrame(Colour clear) {
    if (!clips_.empty()) {
        Log("render: " + std::to_string(clips_.size()) +
            " clip rectangle(s) were never popped last frame");
        clips_.clear();
        ApplyClip(std::nullopt);
    }
    Clear(clear);
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, TextureId texture) {
    if (!MakesWholeTriangles(vertices.size(), indices)) {
        Log("render: " + std::to_string(indices.size()) + " indices over " +
            std::to_string(vertices.size()) + " vertices do not make whole triangles");
        return;
    }
    if (indices.empty() || (!clips_.empty() && clips_.back().IsEmpty())) {
        return;
    }
    const Vec2 output = OutputSize();
    const Rect view = clips_.empty() ? Rect{0, 0, output.x, output.y} : clips_.back();
    // At least one index is valid by now, so the vertices are not empty and AllOutside may read
    // the first.
    if (AllOutside(vertices, view) || AllClear(vertices)) {
        return;
    }
    Draw(vertices, indices, texture);
}

void Renderer::PushClip(Rect clip) {
    // With (0, 0, 100, 100) in force, pushing (50, 50, 100, 100) stores (50, 50, 50, 50). An empty
    // overlap is stored too, so that pushes and pops stay paired.
    clips_.push_back(clips_.empty() ? clip : Intersect(clips_.back(), clip));
    ApplyClip(clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log("render: a clip rectangle was popped that was never pushed");
        return;
    }
    clips_.pop_back();
    ApplyClip(Clip());
}

void Renderer::DrawLayer(const void*, std::span<const DrawCall> calls) {
    Replay(calls);
}

void Renderer::Replay(std::span<const DrawCall> calls) {
    for (const DrawCall& call : calls) {
        // A recorded clip narrows the one in force rather than replacing it, and is popped before
        // the next call.
        if (call.clip) {
            PushClip(*call.clip);
        }
        DrawTriangles(call.vertices, call.indices, call.texture);
        if (call.clip) {
            PopClip();
        }
    }
}

std::optional<Rect> Renderer::Clip() const {
    if (clips_.empty()) {
        return std::nullopt;
    }
    return clips_.back();
}

}  // namespace engine::render
