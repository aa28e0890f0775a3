#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawImage.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

// A character's picture, white, to be tinted: its top row at the line's ascender and its left
// column at the pen position, `size` in the font's pixels; `uv` is where it lies on a texture
// that other glyphs share.
struct GlyphPicture {
    render::TextureId texture = render::kNoTexture;
    Vec2 size;
    render::UvRect uv;
};

// Pictures of the characters of one font at the size its metrics describe; a text draws only
// what its glyph source has pictures for.
class GlyphSource {
public:
    virtual GlyphPicture Glyph(char32_t character) = 0;

protected:
    ~GlyphSource() = default;
};

}  // namespace engine::ui
