#include "engine/render/SdlFrame.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

bool SameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Blending an opaque colour over anything gives the colour itself; copying it is much faster.
bool AllOpaque(std::span<const SDL_Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const SDL_Vertex& v) { return v.color.a == 255; });
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return SDL_RectEquals(&*a, &*b) == SDL_TRUE;
}

}  // namespace

void SdlFrame::Begin(SDL_Color clear, Vec2 outputSize) {
    commands_.clear();
    submitted_ = 0;
    outputSize_ = outputSize;
    Command& clearing = commands_.emplace_back();
    clearing.kind = Command::Kind::Clear;
    clearing.colour = clear;
}

void SdlFrame::SetClip(std::optional<SDL_Rect> clip) {
    if (!commands_.empty() && commands_.back().kind == Command::Kind::Clip &&
        submitted_ < commands_.size()) {
        // Nothing was drawn under the clip it replaces.
        commands_.back().clip = clip;
        return;
    }
    Command& clipping = commands_.emplace_back();
    clipping.kind = Command::Kind::Clip;
    clipping.clip = clip;
}

void SdlFrame::AddTriangles(TextureId texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    const bool opaque = texture == kNoTexture && AllOpaque(vertices);
    const bool joins = !commands_.empty() && submitted_ < commands_.size() &&
                       commands_.back().kind == Command::Kind::Triangles &&
                       commands_.back().texture == texture && commands_.back().opaque == opaque;
    if (!joins) {
        Command& batch = commands_.emplace_back();
        batch.kind = Command::Kind::Triangles;
        batch.texture = texture;
        batch.opaque = opaque;
    }
    Command& batch = commands_.back();
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) {
        batch.indices.push_back(base + index);
    }
}

bool SdlFrame::Uses(TextureId texture) const {
    return std::ranges::any_of(commands_, [&](const Command& command) {
        return command.kind == Command::Kind::Triangles && command.texture == texture;
    });
}

int SdlFrame::Submit(SDL_Renderer* renderer, const TextureLookup& texture) {
    int calls = 0;
    for (; submitted_ < commands_.size(); ++submitted_) {
        const Command& command = commands_[submitted_];
        switch (command.kind) {
            case Command::Kind::Clear:
                SDL_SetRenderDrawColor(renderer, command.colour.r, command.colour.g,
                                       command.colour.b, command.colour.a);
                SDL_RenderClear(renderer);
                break;
            case Command::Kind::Clip:
                SDL_RenderSetClipRect(renderer, command.clip ? &*command.clip : nullptr);
                break;
            case Command::Kind::Triangles:
                ++calls;
                SDL_SetRenderDrawBlendMode(
                    renderer, command.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                if (SDL_RenderGeometry(renderer, texture(command.texture), command.vertices.data(),
                                       static_cast<int>(command.vertices.size()),
                                       command.indices.data(),
                                       static_cast<int>(command.indices.size())) != 0) {
                    Log(std::string("render: triangles not drawn: ") + SDL_GetError());
                }
                break;
        }
    }
    return calls;
}

bool SdlFrame::Command::SameAs(const Command& other) const {
    return kind == other.kind && SameColour(colour, other.colour) && SameClip(clip, other.clip) &&
           texture == other.texture && opaque == other.opaque &&
           SameBytes(vertices, other.vertices) && SameBytes(indices, other.indices);
}

bool SdlFrame::SameAs(const SdlFrame& other) const {
    return outputSize_ == other.outputSize_ &&
           std::ranges::equal(commands_, other.commands_,
                              [](const Command& a, const Command& b) { return a.SameAs(b); });
}

}  // namespace engine::render
