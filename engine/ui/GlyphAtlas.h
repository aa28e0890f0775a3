#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/GlyphSource.h"

namespace engine::ui {

// Glyph pictures of one font, each rendered the first time it is asked for (SDL_ttf is far too
// slow to ask again every frame) and packed, row by row, into a few shared pages, so a line of
// text draws from one texture in one call. The font and the renderer must outlive the atlas,
// which gives its textures back when it goes.
class GlyphAtlas final : public GlyphSource {
public:
    GlyphAtlas(const text::TtfFont& font, render::Renderer& renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Characters without a picture (spaces, glyphs the font lacks) are remembered as such too.
    GlyphPicture Glyph(char32_t character) override;

    std::size_t CachedCount() const { return glyphs_.size(); }
    // The side of every page, in pixels: a power of two, so texture coordinates are exact.
    int PageSize() const { return pageSize_; }
    std::size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        render::TextureId texture;
        // The free space left: the row being filled starts at rowTop, filled up to rowEnd.
        int rowTop = 0;
        int rowHeight = 0;
        int rowEnd = 0;
    };

    GlyphPicture Place(const text::RgbaBitmap& bitmap);
    // Where a bitmap of this size goes on the page, or false when it is full.
    static bool Reserve(Page& page, int width, int height, int pageSize, int& x, int& y);

    const text::TtfFont& font_;
    render::Renderer& renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    // Glyphs too big for a page, each on a texture of its own.
    std::vector<render::TextureId> ownTextures_;
    std::unordered_map<char32_t, GlyphPicture> glyphs_;
};

}  // namespace engine::ui
