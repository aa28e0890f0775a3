/*
 * Turns drawing calls in y-up coordinates into a recorded SdlFrame and decides when, and whether,
 * SDL gets to draw it. Clear opens a frame, Draw, ApplyClip and DrawLayer add to frame_, and
 * EndFrame either drops it as the same as shown_ or submits and presents it. Destroying a texture
 * or reading pixels can force an earlier Submit, which submitting_ remembers. A window's frame
 * goes through windowFrame_, while offscreen drawing goes straight to the surface. Layers that
 * cover the whole output are kept as textures and redrawn only when their calls, the size or a
 * texture changes.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SdlSoftwareQuads.h"

namespace engine::render {
namespace {

// Has to be called straight after the failure, before another SDL call can replace the error text.
void LogSdlFailure(const std::string& what) {
    Log("render: " + what + ": " + SDL_GetError());
}

SDL_Color ToSdlColour(Colour colour) {
    const Rgba8 bytes = ToRgba8(colour);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

bool IsSoftware(SDL_Renderer* renderer) {
    // If the query fails the zeroed flags remain, and the renderer counts as not software.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vec2 RendererOutputSize(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Whether the call is one opaque colour over an upright rectangle that takes in the whole
// output, so that what it and the calls after it draw does not depend on what lay beneath.
bool CoversOpaquely(const DrawCall& call, Vec2 output) {
    // The bounds may reach beyond the output but not fall short of it: for an output 800 wide, x
    // must be 0 or less and Right() 800 or more.
    if (call.texture != kNoTexture || call.vertices.size() != 4 || call.indices.size() != 6 ||
        call.bounds.x > 0 || call.bounds.y > 0 || call.bounds.Right() < output.x ||
        call.bounds.Top() < output.y) {
        return false;
    }
    const auto cornerOf = [&](const Vertex& v) {
        const bool left = v.position.x == call.bounds.x;
        const bool bottom = v.position.y == call.bounds.y;
        const bool onCorner = (left || v.position.x == call.bounds.Right()) &&
                              (bottom || v.position.y == call.bounds.Top());
        // Corners are numbered 0 bottom left, 1 bottom right, 2 top left and 3 top right; a vertex
        // anywhere else gives -1.
        return onCorner ? (left ? 0 : 1) + (bottom ? 0 : 2) : -1;
    };
    std::array<int, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = cornerOf(call.vertices[i]);
        if (corners[i] < 0 || ToRgba8(call.vertices[i].colour).a != 255) {
            return false;
        }
    }
    // Each triangle leaves out one corner; the two halves of the rectangle leave out opposite
    // ones (corners 0 and 3, or 1 and 2).
    const auto leftOut = [&](std::size_t first) {
        unsigned used = 0;
        for (std::size_t i = first; i < first + 3; ++i) {
            used |= 1U << corners[call.indices[i]];
        }
        // Corners 0, 1 and 2 set 0b0111 and leave out 0b1000. A triangle that repeats a corner has
        // fewer than three bits and gives 0, which cannot complete either pair below.
        return std::popcount(used) == 3 ? 0xFU ^ used : 0U;
    };
    // Triangles 0 1 2 and 1 3 2 leave out corners 3 and 0, giving 0b1001. Two triangles over the
    // same half leave out the same corner, so only one bit is set and the call is refused.
    const unsigned both = leftOut(0) | leftOut(3);
    return both == 0b1001U || both == 0b0110U;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    // With -1 SDL picks the first driver that supports the flags. Target textures are needed for
    // windowFrame_ and for the layers.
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
    // The renderer draws into the surface without owning it, so the surface goes into the
    // SdlRenderer to be kept as long.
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

// surface_ is a member and so is released after this body, once the renderer that draws into it is
// gone.
SdlRenderer::~SdlRenderer() {
    // Takes every texture with it, the window's frame too.
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::MakeTexture(const Image& image) {
    // RGBA32 means bytes in the order r, g, b, a in memory whatever the machine's byte order. The
    // pitch given below takes the rows to follow each other without padding.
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
    // Submitting here also sets submitting_, so EndFrame will present this frame even if it equals
    // the one on show.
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
    // Frames are compared by texture id, which stays the same when the pixels change, so EndFrame
    // has to be told to present.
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
    // Layers not drawn since the previous Clear go now, before the new recording starts.
    DropUndrawnLayers();
    frame_.Begin(ToSdlColour(clear), outputSize_);
    frameOpen_ = true;
    submitting_ = false;
    drawCalls_ = 0;
}

// Makes windowFrame_ match the output size and the target of what follows, reusing it until the
// size changes. If SDL cannot make it, the target stays the window itself and windowFrame_ stays
// null, so that EndFrame skips its copy.
void SdlRenderer::PrepareWindowFrame() {
    // Detached first, as the old texture may still be the target when it is destroyed below.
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
        // The copy to the window must replace its pixels, not mix with them.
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
    // Unknown ids are turned away before anything is recorded.
    if (texture != kNoTexture && Find(texture) == nullptr) {
        Log("render: no texture " + std::to_string(static_cast<std::uint32_t>(texture)));
        return;
    }
    vertices_.clear();
    for (const Vertex& vertex : vertices) {
        // In an output 600 high, y = 550 becomes 50 and the bottom edge, y = 0, becomes 600.
        vertices_.push_back({{vertex.position.x, outputSize_.y - vertex.position.y},
                             ToSdlColour(vertex.colour),
                             {vertex.uv.x, vertex.uv.y}});
    }
    indices_.assign(indices.begin(), indices.end());
    if (software_ && texture != kNoTexture) {
        // Works on the scratch copies before they join a batch, while the indices still count from
        // the first of these vertices.
        SeparateTurnedQuads(vertices_, indices_);
    }
    frame_.AddTriangles(texture, vertices_, indices_);
}

void SdlRenderer::Submit() {
    if (frame_.Submitted()) {
        return;
    }
    // The window's picture is first touched here and not in Clear, so a frame that proves
    // unchanged leaves it as it was.
    if (!submitting_) {
        // The target is chosen before the clip is reset, since SDL changes its clip along with the
        // target.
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
    // With x 10.4 and width 10.4 the right edge is 20.8, so the clip runs from 10 to 21, where a
    // neighbour starting at 20.8 begins. Rounding the width instead would end it at 20 and leave a
    // column between them.
    const int right = static_cast<int>(std::lround(clip->Right()));
    const int bottom = static_cast<int>(std::lround(clip->y));
    const int top = static_cast<int>(std::lround(clip->Top()));
    // The upper edge becomes SDL's y: in an output 600 high, a clip from 100 to 250 gets y = 350
    // and height 150. The max keeps a reversed clip from having a negative size.
    const SDL_Rect pixels{left, static_cast<int>(outputSize_.y) - top, std::max(right - left, 0),
                          std::max(top - bottom, 0)};
    frame_.SetClip(pixels);
}

void SdlRenderer::EndFrame() {
    if (!frameOpen_) {
        return;
    }
    frameOpen_ = false;
    // Once submitting_ is set, windowFrame_ has been partly overwritten, so the frame has to be
    // finished even if it matches shown_.
    const bool unchanged =
        DrawsToWindow() && !showNextFrame_ && !submitting_ && frame_.SameAs(shown_);
    frameShown_ = !unchanged;
    // Nothing is presented, so this path does not wait for the display either. shown_ stays as it
    // is, and the recording in frame_ is emptied by the next Begin.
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

void SdlRenderer::DrawLayer(const void* key, std::span<const DrawCall> calls) {
    if (!frameOpen_ || Clip() || calls.empty() || !CoversOpaquely(calls.front(), outputSize_)) {
        // The picture is drawn unclipped and replaces the whole output.
        Replay(calls);
        return;
    }
    // A new key gets an empty layer, which fails the test below and so is drawn for the first
    // time.
    Layer& layer = layers_[key];
    // Without this mark the next Clear would drop the layer.
    layer.drawn = true;
    // The update count catches changed pixels, which comparing calls by their texture ids would
    // not reveal.
    const bool current = layer.texture != kNoTexture && layer.size == outputSize_ &&
                         layer.textureUpdates == TextureUpdates() &&
                         SameDrawCalls(layer.calls, calls);
    if (!current && !RedrawLayer(layer, calls)) {
        Replay(calls);
        return;
    }
    frame_.AddCopy(layer.texture);
}

bool SdlRenderer::RedrawLayer(Layer& layer, std::span<const DrawCall> calls) {
    if (layer.texture == kNoTexture || layer.size != outputSize_) {
        // Has to come before frame_ is set aside: if the open frame already copies the old
        // picture, DestroyTexture submits that frame first.
        DestroyLayerTexture(layer);
        // The reset cleared the mark that DrawLayer had just set.
        layer.drawn = true;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(outputSize_.x), static_cast<int>(outputSize_.y));
        if (texture == nullptr) {
            LogSdlFailure("no layer texture; drawing the layer as it comes");
            return false;
        }
        // Opaque all over, and copied pixel for pixel: blending would round its colours again.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        layer.texture = textures_.Add(texture);
        layer.size = outputSize_;
    }
    // The layer is recorded as a frame of its own and handed to SDL straight away, into its
    // picture; the frame in progress, and what SDL had in force for it, carry on after.
    SdlFrame outer = std::exchange(frame_, SdlFrame{});
    frame_.Begin({0, 0, 0, 0}, outputSize_);
    Replay(calls);
    SDL_Texture* const drawingTo = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_SetRenderTarget(renderer_, Find(layer.texture));
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Goes to the frame directly, because the renderer's own Submit would switch the target to the
    // window's frame and mark the outer frame as begun.
    drawCalls_ += frame_.Submit(
        renderer_, [this](TextureId texture) { return Find(texture); }, software_);
    SDL_SetRenderTarget(renderer_, drawingTo);
    // Restored after the target, because changing the target changes SDL's clip as well.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    frame_ = std::move(outer);
    layer.calls.assign(calls.begin(), calls.end());
    layer.textureUpdates = TextureUpdates();
    // The frame's calls stay the same while its picture has changed.
    showNextFrame_ = true;
    return true;
}

void SdlRenderer::DestroyLayerTexture(Layer& layer) {
    if (layer.texture != kNoTexture) {
        // Goes through DestroyTexture so that an open frame still using the picture is submitted
        // first.
        DestroyTexture(layer.texture);
    }
    layer = Layer{};
}

void SdlRenderer::DropUndrawnLayers() {
    for (auto it = layers_.begin(); it != layers_.end();) {
        Layer& layer = it->second;
        if (layer.drawn) {
            // Unmarked for the coming frame, which has to draw the layer again to keep it past the
            // next Clear.
            layer.drawn = false;
            ++it;
            continue;
        }
        DestroyLayerTexture(layer);
        it = layers_.erase(it);
    }
}

Image SdlRenderer::ReadPixels() {
    // An open frame is read as far as it has been recorded. After a window's frame has ended,
    // windowFrame_ still holds the last one drawn, even if later ones were skipped as unchanged.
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
    // Put back so that the rest of an open frame goes where its first part went.
    SDL_SetRenderTarget(renderer_, drawingTo);
    if (read != 0) {
        LogSdlFailure("pixels not read");
        return {};
    }
    return image;
}

}  // namespace engine::render
