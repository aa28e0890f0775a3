#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlFrame.h"
#include "engine/render/SdlSurface.h"
#include "engine/render/TextureTable.h"

namespace engine::render {

// The renderer over SDL_Renderer. It turns y-up screen space into SDL's y-down pixels itself,
// vertex by vertex, so nothing above it sees SDL's convention. A frame is handed to SDL when it
// ends, consecutive triangles on one texture as one call; a window's frame that is the same as
// the one on show is not drawn or presented again.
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
    // Whether the frame that ended last was drawn and presented: offscreen always; in a window
    // only when it differed from the one shown, or showing it again was asked for.
    bool FrameShown() const { return frameShown_; }
    // The next frame is presented even when it is the same (the window was uncovered, say).
    void ShowNextFrame() { showNextFrame_ = true; }
    // For a window, the size its frame had when it began: a resize shows from the next frame.
    Vec2 OutputSize() const override { return outputSize_; }
    Image ReadPixels() override;
    void DrawLayer(const void* key, std::span<const DrawCall> calls) override;

    // The SDL geometry calls of the frame in progress, or of the last one once it has ended.
    int DrawCalls() const { return drawCalls_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SdlSurfacePtr surface);

    TextureId MakeTexture(const Image& image) override;
    void Clear(Colour clear) override;
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              TextureId texture) override;
    void ApplyClip(std::optional<Rect> clip) override;

    void UpdateTextureArea(TextureId texture, int x, int y, const Image& image) override;

    bool DrawsToWindow() const { return !surface_; }
    void PrepareWindowFrame();
    // Hands SDL what the frame has recorded and not yet handed over.
    void Submit();
    SDL_Texture* Find(TextureId texture) const;

    struct Layer {
        TextureId texture = kNoTexture;
        Vec2 size;
        std::vector<DrawCall> calls;
        std::uint64_t textureUpdates = 0;
        bool drawn = false;
    };
    // Draws the calls into the layer's picture, made anew for a new output size; false, with
    // nothing drawn, when SDL has no picture to draw into.
    bool RedrawLayer(Layer& layer, std::span<const DrawCall> calls);
    void DestroyLayerTexture(Layer& layer);
    // Forgets the layers the last frame did without.
    void DropUndrawnLayers();

    SDL_Renderer* renderer_;
    // Offscreen, the output itself; the renderer draws straight into it.
    SdlSurfacePtr surface_;
    // For a window, each frame is drawn here and copied to the window when it ends: what a
    // window shows cannot be read back once it has been presented.
    SDL_Texture* windowFrame_ = nullptr;
    Vec2 outputSize_;
    bool software_;
    // The frame being recorded, and the one on show.
    SdlFrame frame_;
    SdlFrame shown_;
    // Between BeginFrame and EndFrame.
    bool frameOpen_ = false;
    // Part of the open frame has been handed to SDL.
    bool submitting_ = false;
    bool frameShown_ = false;
    bool showNextFrame_ = true;
    TextureTable<SDL_Texture*> textures_;
    // Reused from call to call: SDL wants y-down positions, byte colours and signed indices.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    std::unordered_map<const void*, Layer> layers_;
};

}  // namespace engine::render
