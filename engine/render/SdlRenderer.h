#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/TextureTable.h"

namespace engine::render {

// The renderer over SDL_Renderer. It turns y-up screen space into SDL's y-down pixels itself,
// vertex by vertex, so nothing above it sees SDL's convention.
class SdlRenderer final : public Renderer {
public:
    // Draws into the window, presenting in step with the display. The window must outlive the
    // renderer. nullptr, with the reason logged, when SDL has no renderer for it.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    // Draws into memory with SDL's software renderer: needs no display and no SDL_Init, which is
    // what screenshots and tests want. nullptr, with the reason logged, for an impossible size.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void DestroyTexture(TextureId texture) override;
    Vec2 TextureSize(TextureId texture) const override;
    void EndFrame() override;
    // For a window, the size its frame had when it began: a resize shows from the next frame.
    Vec2 OutputSize() const override { return outputSize_; }
    Image ReadPixels() override;

private:
    SdlRenderer(SDL_Renderer* renderer, SdlSurfacePtr surface);

    TextureId MakeTexture(const Image& image) override;
    void Clear(Colour clear) override;
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              TextureId texture) override;
    void ApplyClip(std::optional<Rect> clip) override;

    bool DrawsToWindow() const { return !surface_; }
    void PrepareWindowFrame();

    SDL_Renderer* renderer_;
    // Offscreen, the output itself; the renderer draws straight into it.
    SdlSurfacePtr surface_;
    // For a window, each frame is drawn here and copied to the window when it ends: what a
    // window shows cannot be read back once it has been presented.
    SDL_Texture* windowFrame_ = nullptr;
    Vec2 outputSize_;
    bool software_;
    TextureTable<SDL_Texture*> textures_;
    // Reused from call to call: SDL wants y-down positions, byte colours and signed indices.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::render
