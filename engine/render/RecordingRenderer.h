#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureTable.h"

namespace engine::render {

// A renderer that draws nothing and remembers what it was asked to draw, so tests of the code
// above it can check what went where without SDL or a display.
class RecordingRenderer final : public Renderer {
public:
    using DrawCall = render::DrawCall;

    explicit RecordingRenderer(Vec2 outputSize) : outputSize_(outputSize) {}

    // The calls of the frame in progress, or of the last one once it has ended.
    const std::vector<DrawCall>& Calls() const { return calls_; }
    Colour ClearColour() const { return clearColour_; }

    void DestroyTexture(TextureId texture) override { textures_.Remove(texture); }
    Vec2 TextureSize(TextureId texture) const override;
    void EndFrame() override {}
    Vec2 OutputSize() const override { return outputSize_; }
    // A headless screen turns with the app's orientation.
    void SetOutputSize(Vec2 size) { outputSize_ = size; }
    // Nothing is rasterised: the output is the clear colour all over.
    Image ReadPixels() override;

private:
    TextureId MakeTexture(const Image& image) override;
    void Clear(Colour clear) override;
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              TextureId texture) override;
    void ApplyClip(std::optional<Rect>) override {}
    void UpdateTextureArea(TextureId, int, int, const Image&) override {}

    Vec2 outputSize_;
    Colour clearColour_;
    std::vector<DrawCall> calls_;
    TextureTable<Vec2> textures_;
};

}  // namespace engine::render
