#pragma once

#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/GlyphSource.h"

namespace engine::ui {

// Glyph pictures of one font, each rendered the first time it is asked for and kept as its own
// texture: SDL_ttf is far too slow to ask again every frame. The font and the renderer must
// outlive the atlas, which gives its textures back when it goes.
class GlyphAtlas final : public GlyphSource {
public:
    GlyphAtlas(const text::TtfFont& font, render::Renderer& renderer)
        : font_(font), renderer_(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Characters without a picture (spaces, glyphs the font lacks) are remembered as such too.
    GlyphPicture Glyph(char32_t character) override;

    std::size_t CachedCount() const { return glyphs_.size(); }

private:
    const text::TtfFont& font_;
    render::Renderer& renderer_;
    std::unordered_map<char32_t, GlyphPicture> glyphs_;
};

}  // namespace engine::ui
