#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

// What one frame asks SDL to do, kept until the frame ends: consecutive triangles on the same
// texture under the same clip become one geometry call (opaque colour apart from translucent),
// and two frames can be compared, so an unchanged one need not be drawn again.
class SdlFrame {
public:
    void Begin(SDL_Color clear, Vec2 outputSize);
    void SetClip(std::optional<SDL_Rect> clip);
    // Indices count from the first of these vertices.
    void AddTriangles(TextureId texture, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices);

    // The whole texture over the whole output, pixel for pixel, by the texture's blend mode.
    void AddCopy(TextureId texture);

    bool Uses(TextureId texture) const;
    Vec2 OutputSize() const { return outputSize_; }
    // Everything recorded so far has been handed to SDL.
    bool Submitted() const { return submitted_ == commands_.size(); }

    using TextureLookup = std::function<SDL_Texture*(TextureId)>;
    // Hands SDL what it has not had yet; the geometry calls that made. For SDL's software
    // renderer, opaque upright rectangles are filled as rectangles, to the pixels its
    // triangles would cover; other renderers draw them as the triangles they are.
    int Submit(SDL_Renderer* renderer, const TextureLookup& texture, bool software);

    // Same output, same commands; what has been submitted does not matter.
    bool SameAs(const SdlFrame& other) const;

private:
    struct Command {
        enum class Kind { Clear, Clip, Triangles, Copy };
        Kind kind;
        SDL_Color colour{};
        std::optional<SDL_Rect> clip;
        TextureId texture = kNoTexture;
        // Untextured and opaque all over: drawn without blending, to the same pixels.
        bool opaque = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        bool SameAs(const Command& other) const;
    };

    std::vector<Command> commands_;
    std::size_t submitted_ = 0;
    Vec2 outputSize_;
};

}  // namespace engine::render
