/*
 * Records a frame as a list of commands and later plays it to an SDL renderer. Begin empties the
 * list and puts the clear first; clips, triangles and copies are then appended, or merged into the
 * last command where that is still possible. Submit walks the list from submitted_ onwards, so it
 * can be called several times during a frame and hands over each command once. The same counter
 * guards the recording side: a command already submitted is not altered, a new one is started
 * instead. SameAs compares two recordings without regard to the counter.
 */
#include "engine/render/SdlFrame.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/SameBytes.h"

namespace engine::render {
namespace {

bool SameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Blending an opaque colour over anything gives the colour itself; copying it is much faster.
bool AllOpaque(std::span<const SDL_Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const SDL_Vertex& v) { return v.color.a == 255; });
}

// Two triangles (a, b, d) and (b, c, d) that make an upright rectangle of one colour, cut from
// its top-right corner to its bottom-left one (SDL's y-down pixels). SDL's software renderer
// draws such a pair as triangles, with its corners cut down to whole pixels; filling the
// rectangle those whole pixels span, without blending, covers exactly the same pixels.
std::optional<SDL_FRect> FilledRectangle(std::span<const SDL_Vertex> vertices,
                                         std::span<const int> pair) {
    const int a = pair[0], b = pair[1], d = pair[2];
    const int c = pair[4];
    // Indices 0 1 3 1 2 3 give a=0, b=1, d=3 and c=2: b and d must be the shared diagonal, in this
    // order, and c a new vertex. The same rectangle listed as 0 1 2 2 3 0 is refused here and goes
    // on as triangles.
    if (pair[3] != b || pair[5] != d || c == a) {
        return std::nullopt;
    }
    const SDL_Vertex& topRight = vertices[static_cast<std::size_t>(b)];
    const SDL_Vertex& bottomLeft = vertices[static_cast<std::size_t>(d)];
    const SDL_Vertex& first = vertices[static_cast<std::size_t>(a)];
    const SDL_Vertex& second = vertices[static_cast<std::size_t>(c)];
    const float left = bottomLeft.position.x, right = topRight.position.x;
    const float top = topRight.position.y, bottom = bottomLeft.position.y;
    const auto isCorner = [&](SDL_FPoint p, float x, float y) { return p.x == x && p.y == y; };
    const bool otherCorners =
        (isCorner(first.position, left, top) && isCorner(second.position, right, bottom)) ||
        (isCorner(first.position, right, bottom) && isCorner(second.position, left, top));
    // Written as a negated less-than, so that NaN coordinates are refused along with empty and
    // flipped rectangles.
    if (!(left < right && top < bottom) || !otherCorners ||
        !SameColour(first.color, topRight.color) || !SameColour(first.color, bottomLeft.color) ||
        !SameColour(first.color, second.color)) {
        return std::nullopt;
    }
    // The casts drop the fraction: edges at 10.7 and 20.2 become 10 and 20, a width of 10. Edges
    // at 10.2 and 10.8 both become 10, so the width can be 0 and the caller has to allow for that.
    const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
    const int y0 = static_cast<int>(top), y1 = static_cast<int>(bottom);
    return SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0)};
}

void DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                  const std::vector<SDL_Vertex>& vertices, std::span<const int> indices) {
    // DrawOpaque passes an empty run when one rectangle directly follows another.
    if (indices.empty()) {
        return;
    }
    if (SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        Log(std::string("render: triangles not drawn: ") + SDL_GetError());
    }
}

// Opaque colour, its rectangles filled and the rest drawn as triangles, in the order given.
void DrawOpaque(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices,
                std::span<const int> indices) {
    // Indices from run up to at are triangles passed over but not drawn yet.
    std::size_t run = 0;
    std::size_t at = 0;
    while (at + 6 <= indices.size()) {
        const auto rectangle = FilledRectangle(vertices, indices.subspan(at, 6));
        if (!rectangle) {
            // One triangle on, not two, as a rectangle may start with the next one. With a lone
            // triangle before a rectangle, at goes 0, 3, then 9.
            at += 3;
            continue;
        }
        // The waiting triangles come earlier in the list, so they must be drawn before the
        // rectangle is filled over them.
        DrawGeometry(renderer, nullptr, vertices, indices.subspan(run, at - run));
        if (rectangle->w > 0 && rectangle->h > 0) {
            const SDL_Color colour = vertices[static_cast<std::size_t>(indices[at])].color;
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(renderer, &*rectangle);
        }
        at += 6;
        run = at;
    }
    // Whatever follows the last rectangle, including a final triangle that has no partner to be
    // tested with.
    DrawGeometry(renderer, nullptr, vertices, indices.subspan(run));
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
    // The clip is rewritten only while it waits to be submitted; Submit does not go back, so SDL
    // would not hear of a later change.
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
    // Textured triangles are not counted as opaque, since a texture can have see-through pixels of
    // its own.
    const bool opaque = texture == kNoTexture && AllOpaque(vertices);
    // A batch grows only while it is last and unsubmitted, which keeps the drawing order: a clip
    // or copy in between starts a new batch, and so does a switch between opaque and translucent.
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
    // Taken before the insert: with 4 vertices already in the batch, the new indices 0 1 2 become
    // 4 5 6.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) {
        batch.indices.push_back(base + index);
    }
}

void SdlFrame::AddCopy(TextureId texture) {
    Command& copy = commands_.emplace_back();
    copy.kind = Command::Kind::Copy;
    copy.texture = texture;
}

// Looks at submitted commands too, so it can be true for a texture SDL has already drawn with.
bool SdlFrame::Uses(TextureId texture) const {
    return std::ranges::any_of(commands_, [&](const Command& command) {
        return command.kind != Command::Kind::Clip && command.kind != Command::Kind::Clear &&
               command.texture == texture;
    });
}

int SdlFrame::Submit(SDL_Renderer* renderer, const TextureLookup& texture, bool software) {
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
                // Counted once per batch, even when DrawOpaque splits it into several SDL calls.
                ++calls;
                if (command.opaque) {
                    // This mode governs both rectangle fills and untextured geometry, so it is set
                    // before either.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    if (software) {
                        DrawOpaque(renderer, command.vertices, command.indices);
                    } else {
                        DrawGeometry(renderer, nullptr, command.vertices, command.indices);
                    }
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    // The id is turned into an SDL texture only now, so the texture must still
                    // exist when its batch is submitted.
                    DrawGeometry(renderer, texture(command.texture), command.vertices,
                                 command.indices);
                }
                break;
            case Command::Kind::Copy:
                ++calls;
                if (SDL_RenderCopy(renderer, texture(command.texture), nullptr, nullptr) != 0) {
                    Log(std::string("render: texture not copied: ") + SDL_GetError());
                }
                break;
        }
    }
    return calls;
}

// The arrays come last, so a difference in a small field settles the matter before they are
// compared.
bool SdlFrame::Command::SameAs(const Command& other) const {
    return kind == other.kind && SameColour(colour, other.colour) && SameClip(clip, other.clip) &&
           texture == other.texture && opaque == other.opaque &&
           SameBytes(vertices, other.vertices) && SameBytes(indices, other.indices);
}

// The same triangles split into different batches, as happens after a Submit halfway through a
// frame, count as different.
bool SdlFrame::SameAs(const SdlFrame& other) const {
    return outputSize_ == other.outputSize_ &&
           std::ranges::equal(commands_, other.commands_,
                              [](const Command& a, const Command& b) { return a.SameAs(b); });
}

}  // namespace engine::render
