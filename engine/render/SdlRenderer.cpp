#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlSoftwareQuads.h"

namespace engine::render {
namespace {

void LogSdlFailure(const std::string& what) {
    Log("render: " + what + ": " + SDL_GetError());
}

SDL_Color ToSdlColour(Colour colour) {
    const Rgba8 bytes = ToRgba8(colour);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vec2 RendererOutputSize(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        LogSdlFailure("no renderer for the window");
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    // The format SDL's software blitters favour.
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        LogSdlFailure("no " + std::to_string(width) + "x" + std::to_string(height) + " surface");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (renderer == nullptr) {
        LogSdlFailure("no software renderer");
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, std::move(surface)));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlSurfacePtr surface)
    : renderer_(renderer),
      surface_(std::move(surface)),
      outputSize_(RendererOutputSize(renderer)),
      software_(IsSoftware(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // Takes every texture with it, the window's frame too.
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::MakeTexture(const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (texture == nullptr) {
        LogSdlFailure("no texture");
        return kNoTexture;
    }
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(),
                      image.Width() * static_cast<int>(sizeof(Rgba8)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are mostly drawn scaled; smooth sampling keeps emoji edges soft.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return textures_.Add(texture);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    if (frameOpen_ && frame_.Uses(texture)) {
        // What was drawn with it so far this frame is drawn while it still exists.
        Submit();
    }
    if (const auto removed = textures_.Remove(texture)) {
        SDL_DestroyTexture(*removed);
    }
}

void SdlRenderer::UpdateTextureArea(TextureId texture, int x, int y, const Image& image) {
    SDL_Texture* sdlTexture = Find(texture);
    if (sdlTexture == nullptr) {
        Log("render: no texture " + std::to_string(static_cast<std::uint32_t>(texture)));
        return;
    }
    const SDL_Rect area{x, y, image.Width(), image.Height()};
    if (SDL_UpdateTexture(sdlTexture, &area, image.Pixels().data(),
                          image.Width() * static_cast<int>(sizeof(Rgba8))) != 0) {
        LogSdlFailure("texture not updated");
    }
    showNextFrame_ = true;
}

Vec2 SdlRenderer::TextureSize(TextureId texture) const {
    SDL_Texture* const* found = textures_.Find(texture);
    if (found == nullptr) {
        return {};
    }
    int width = 0, height = 0;
    SDL_QueryTexture(*found, nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Clear(Colour clear) {
    if (DrawsToWindow()) {
        // The size of the window itself, not of the frame texture it may be drawing into.
        SDL_SetRenderTarget(renderer_, nullptr);
        outputSize_ = RendererOutputSize(renderer_);
    }
    frame_.Begin(ToSdlColour(clear), outputSize_);
    frameOpen_ = true;
    submitting_ = false;
    drawCalls_ = 0;
}

void SdlRenderer::PrepareWindowFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    const int width = static_cast<int>(outputSize_.x);
    const int height = static_cast<int>(outputSize_.y);
    int frameWidth = 0, frameHeight = 0;
    if (windowFrame_ != nullptr) {
        SDL_QueryTexture(windowFrame_, nullptr, nullptr, &frameWidth, &frameHeight);
    }
    if (frameWidth != width || frameHeight != height) {
        if (windowFrame_ != nullptr) {
            SDL_DestroyTexture(windowFrame_);
        }
        windowFrame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
        if (windowFrame_ == nullptr) {
            LogSdlFailure("no frame texture; drawing straight to the window");
            return;
        }
        SDL_SetTextureBlendMode(windowFrame_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_, windowFrame_);
}

SDL_Texture* SdlRenderer::Find(TextureId texture) const {
    SDL_Texture* const* found = textures_.Find(texture);
    return found == nullptr ? nullptr : *found;
}

void SdlRenderer::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       TextureId texture) {
    if (texture != kNoTexture && Find(texture) == nullptr) {
        Log("render: no texture " + std::to_string(static_cast<std::uint32_t>(texture)));
        return;
    }
    vertices_.clear();
    for (const Vertex& vertex : vertices) {
        vertices_.push_back({{vertex.position.x, outputSize_.y - vertex.position.y},
                             ToSdlColour(vertex.colour),
                             {vertex.uv.x, vertex.uv.y}});
    }
    indices_.assign(indices.begin(), indices.end());
    if (software_ && texture != kNoTexture) {
        SeparateTurnedQuads(vertices_, indices_);
    }
    frame_.AddTriangles(texture, vertices_, indices_);
}

void SdlRenderer::Submit() {
    if (frame_.Submitted()) {
        return;
    }
    if (!submitting_) {
        if (DrawsToWindow()) {
            PrepareWindowFrame();
        }
        // What the last frame left in force must not reach into this one.
        SDL_RenderSetClipRect(renderer_, nullptr);
        submitting_ = true;
    }
    drawCalls_ += frame_.Submit(
        renderer_, [this](TextureId texture) { return Find(texture); }, software_);
}

void SdlRenderer::ApplyClip(std::optional<Rect> clip) {
    if (!clip) {
        frame_.SetClip(std::nullopt);
        return;
    }
    // Whole pixels, rounded edge by edge so neighbouring clips share their boundary.
    const int left = static_cast<int>(std::lround(clip->x));
    const int right = static_cast<int>(std::lround(clip->Right()));
    const int bottom = static_cast<int>(std::lround(clip->y));
    const int top = static_cast<int>(std::lround(clip->Top()));
    const SDL_Rect pixels{left, static_cast<int>(outputSize_.y) - top, std::max(right - left, 0),
                          std::max(top - bottom, 0)};
    frame_.SetClip(pixels);
}

void SdlRenderer::EndFrame() {
    if (!frameOpen_) {
        return;
    }
    frameOpen_ = false;
    const bool unchanged =
        DrawsToWindow() && !showNextFrame_ && !submitting_ && frame_.SameAs(shown_);
    frameShown_ = !unchanged;
    if (unchanged) {
        return;
    }
    Submit();
    if (DrawsToWindow() && windowFrame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, windowFrame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    showNextFrame_ = false;
    std::swap(shown_, frame_);
}

Image SdlRenderer::ReadPixels() {
    if (frameOpen_) {
        Submit();
    }
    SDL_Texture* const drawingTo = SDL_GetRenderTarget(renderer_);
    if (windowFrame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, windowFrame_);
    }
    Image image(static_cast<int>(outputSize_.x), static_cast<int>(outputSize_.y));
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                             image.Width() * static_cast<int>(sizeof(Rgba8)));
    SDL_SetRenderTarget(renderer_, drawingTo);
    if (read != 0) {
        LogSdlFailure("pixels not read");
        return {};
    }
    return image;
}

}  // namespace engine::render
