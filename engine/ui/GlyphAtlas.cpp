/*
 * Renders each character once and keeps the resulting picture in a map. A new bitmap goes into the
 * last page, into a fresh page when that one is full, or onto its own texture when no page could
 * hold it. Textures are created through the renderer and destroyed with the atlas.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/text/CharacterClass.h"
#include "engine/ui/BitmapTexture.h"

namespace engine::ui {
namespace {

// Clear pixels around every glyph, so smooth sampling at its edge never picks up a neighbour.
constexpr int kGap = 2;
// Enough rows of text on a page that a screen's texts mostly share one; small fonts need less.
constexpr int kRowsPerPage = 8;
constexpr int kSmallestPage = 256;
constexpr int kLargestPage = 1024;

// The line height loses its fraction and is multiplied by the rows, rounded up to a power of two
// and clamped: 40 gives 320 and then 512, while 200 gives 1600, then 2048, and is held to 1024.
// The floor of 1 keeps a zero or negative height out of the unsigned cast.
int PageSizeFor(const text::TtfFont& font) {
    const auto wanted = static_cast<unsigned>(std::max(font.LineHeight(), 1.0f)) * kRowsPerPage;
    return std::clamp(static_cast<int>(std::bit_ceil(wanted)), kSmallestPage, kLargestPage);
}

render::Image ImageOf(const text::RgbaBitmap& bitmap) {
    render::Image image(bitmap.width, bitmap.height);
    // Both are tightly packed straight-alpha RGBA rows from the top.
    std::memcpy(image.Pixels().data(), bitmap.pixels.data(), image.Pixels().size_bytes());
    return image;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const text::TtfFont& font, render::Renderer& renderer)
    : font_(font), renderer_(renderer), pageSize_(PageSizeFor(font)) {}

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : pages_) {
        renderer_.DestroyTexture(page.texture);
    }
    for (const render::TextureId texture : ownTextures_) {
        renderer_.DestroyTexture(texture);
    }
}

GlyphPicture GlyphAtlas::Glyph(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
        return found->second;
    }
    GlyphPicture glyph;
    // Zero-width characters draw nothing, and the font refuses to render them.
    if (font_.HasGlyph(character) && !text::IsZeroWidth(character)) {
        const text::RgbaBitmap bitmap = font_.RenderGlyph(character);
        if (!bitmap.Empty()) {
            glyph = Place(bitmap);
        }
    }
    // Stored even when empty, so the font is not asked for the same character again.
    glyphs_.emplace(character, glyph);
    return glyph;
}

GlyphPicture GlyphAtlas::Place(const text::RgbaBitmap& bitmap) {
    GlyphPicture glyph;
    glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const int width = bitmap.width + kGap, height = bitmap.height + kGap;
    // The gap counts towards the size, so on a 256 page a glyph 254 wide still fits and one 255
    // wide gets its own texture, keeping the default texture coordinates.
    if (width > pageSize_ || height > pageSize_) {
        glyph.texture = UploadBitmap(renderer_, bitmap);
        if (glyph.texture == render::kNoTexture) {
            return {};
        }
        ownTextures_.push_back(glyph.texture);
        return glyph;
    }
    int x = 0, y = 0;
    // Only the newest page is tried; space left on earlier ones stays unused.
    if (pages_.empty() || !Reserve(pages_.back(), width, height, pageSize_, x, y)) {
        const render::TextureId texture =
            renderer_.CreateTexture(render::Image(pageSize_, pageSize_));
        if (texture == render::kNoTexture) {
            return {};
        }
        pages_.push_back({texture});
        // This cannot fail: the page is empty and the size was checked against it above.
        Reserve(pages_.back(), width, height, pageSize_, x, y);
    }
    renderer_.UpdateTexture(pages_.back().texture, x, y, ImageOf(bitmap));
    glyph.texture = pages_.back().texture;
    const auto side = static_cast<float>(pageSize_);
    // The coordinates cover the glyph without its gap: 10 pixels wide at x 2 on a 256 page runs
    // from 2/256 to 12/256.
    glyph.uv = {static_cast<float>(x) / side, static_cast<float>(y) / side,
                static_cast<float>(x + bitmap.width) / side,
                static_cast<float>(y + bitmap.height) / side};
    return glyph;
}

bool GlyphAtlas::Reserve(Page& page, int width, int height, int pageSize, int& x, int& y) {
    // A row that cannot take the width is closed, and the next one starts below its tallest glyph.
    if (page.rowEnd + width > pageSize) {
        page.rowTop += page.rowHeight;
        page.rowHeight = 0;
        page.rowEnd = 0;
    }
    if (page.rowTop + height > pageSize) {
        return false;
    }
    // The gap lies on the left and top only, as the next glyph brings its own. Two glyphs 10 wide
    // on an empty page land at x 2 and 14, with columns 12 and 13 clear between them.
    x = page.rowEnd + kGap;
    y = page.rowTop + kGap;
    page.rowEnd += width;
    page.rowHeight = std::max(page.rowHeight, height);
    return true;
}

}  // namespace engine::ui
