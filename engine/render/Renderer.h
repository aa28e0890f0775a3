#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/render/TextureId.h"
#include "engine/render/Vertex.h"

namespace engine::render {

// Everything on screen is triangles: coloured, or textured and tinted by their vertex colours,
// blended by straight alpha over what is already there. Screen space is pixels with the origin
// at the bottom-left corner of the output and y pointing up.
class Renderer {
public:
    virtual ~Renderer() = default;

    // An empty image makes no texture: kNoTexture comes back, with the reason logged.
    TextureId CreateTexture(const Image& image);
    virtual void DestroyTexture(TextureId texture) = 0;
    // Replaces the pixels of one area of a texture with the image's, its top-left corner at
    // (x, y) counted in pixels from the texture's top-left corner; the area must lie inside.
    // Meant for areas nothing has been drawn from yet (a glyph atlas filling up).
    void UpdateTexture(TextureId texture, int x, int y, const Image& image);
    // In pixels; zero for a texture this renderer does not hold.
    virtual Vec2 TextureSize(TextureId texture) const = 0;

    // Clears the whole output. Clip rectangles left pushed by the previous frame are a mistake:
    // they are logged and dropped.
    void BeginFrame(Colour clear);
    // Every three indices make a triangle. A call whose indices do not make whole triangles
    // or point past the vertices is logged and draws nothing; one whose vertices all lie
    // outside the output or the clip, or are all fully transparent, is skipped, as it could
    // not change a pixel.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       TextureId texture = kNoTexture);
    // Shows the frame.
    virtual void EndFrame() = 0;

    virtual Vec2 OutputSize() const = 0;
    // The output as the last frame left it, top row first like every Image.
    virtual Image ReadPixels() = 0;

    // Drawing is limited to the clip rectangle; a pushed one is intersected with the one in
    // force, so nested scroll views stay inside their parents.
    void PushClip(Rect clip);
    void PopClip();
    // The rectangle in force, or none when drawing reaches the whole output.
    std::optional<Rect> Clip() const;

    // Draws that seldom change, such as a backdrop, known by a key of the caller's. This
    // renderer draws them as they come; one that can draw into textures draws them once into
    // a picture of the output and then copies that picture, to the same pixels, for as long as
    // the same key brings the same calls to an output of the same size with no texture updated
    // since. It does so only for calls that begin with one opaque colour over the whole output,
    // as a backdrop's do: the picture replaces what lay beneath. A layer left out of a frame is
    // forgotten.
    virtual void DrawLayer(const void* key, std::span<const DrawCall> calls);

protected:
    // Draws the calls as they are, each under its own clip.
    void Replay(std::span<const DrawCall> calls);
    // Counts the texture updates so far: an update can change a layer's pixels unseen.
    std::uint64_t TextureUpdates() const { return textureUpdates_; }

private:
    virtual TextureId MakeTexture(const Image& image) = 0;
    virtual void Clear(Colour clear) = 0;
    virtual void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      TextureId texture) = 0;
    virtual void ApplyClip(std::optional<Rect> clip) = 0;
    virtual void UpdateTextureArea(TextureId texture, int x, int y, const Image& image) = 0;

    std::vector<Rect> clips_;
    std::uint64_t textureUpdates_ = 0;
};

}  // namespace engine::render
