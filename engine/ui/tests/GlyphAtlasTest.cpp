/*
 * Checks that the glyph atlas draws glyphs of a real font onto shared texture pages, using a
 * renderer that only records its textures. A glyph comes back as a texture, a size and texture
 * coordinates; the tests turn the coordinates back into page pixels to check size, bounds and
 * overlap. The font and the renderer belong to the fixture, and each atlas is made inside a test,
 * so it is destroyed before them.
 */
#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"

namespace engine::ui {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    // The font is opened by the member initialiser, before this runs. The check for the installed
    // file must come first, so that a machine without the font skips the test instead of failing
    // on an empty optional.
    void SetUp() override {
        if (!text::testing::FontInstalled(text::kAndikaRegularFile)) {
            GTEST_SKIP() << "Andika is not installed (fonts-sil-andika)";
        }
        ASSERT_TRUE(font_);
    }

    std::optional<text::TtfFont> font_ =
        text::TtfFont::Open(std::string(text::kAndikaRegularFile), 40);
    render::RecordingRenderer renderer_{{100, 100}};
};

// Where a glyph lies on its page, in pixels.
render::Rect OnPage(const GlyphPicture& glyph, int pageSize) {
    const auto side = static_cast<float>(pageSize);
    // Texture coordinates are fractions of the page side: on a page of 256 pixels, a u0 of 0.25 is
    // pixel 64.
    return {glyph.uv.u0 * side, glyph.uv.v0 * side, (glyph.uv.u1 - glyph.uv.u0) * side,
            (glyph.uv.v1 - glyph.uv.v0) * side};
}

// The comparisons are strict, so glyphs that merely share an edge do not count as overlapping.
bool Overlap(render::Rect a, render::Rect b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

TEST_F(GlyphAtlasTest, RendersEachGlyphOnceOntoASharedPageAtTheSizeOfItsBitmap) {
    GlyphAtlas atlas(*font_, renderer_);
    const GlyphPicture first = atlas.Glyph(U'A');
    ASSERT_NE(first.texture, render::kNoTexture);
    const text::RgbaBitmap bitmap = font_->RenderGlyph(U'A');
    EXPECT_EQ(first.size,
              (Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}));
    const int page = atlas.PageSize();
    // A power of two has a single bit set: 256 & 255 is 0, whereas 384 & 383 is 256.
    EXPECT_EQ(page & (page - 1), 0) << "a power of two keeps texture coordinates exact";
    EXPECT_EQ(renderer_.TextureSize(first.texture),
              (Vec2{static_cast<float>(page), static_cast<float>(page)}));
    const render::Rect place = OnPage(first, page);
    EXPECT_EQ((Vec2{place.width, place.height}), first.size);
    EXPECT_EQ(atlas.Glyph(U'A').uv.u0, first.uv.u0) << "asked again, the same picture";
    const GlyphPicture second = atlas.Glyph(U'b');
    EXPECT_EQ(second.texture, first.texture);
    EXPECT_FALSE(Overlap(OnPage(second, page), place));
    // 'A' was asked for twice but is counted once.
    EXPECT_EQ(atlas.CachedCount(), 2u);
}

TEST_F(GlyphAtlasTest, AFullPageMakesRoomOnANewOneAndNoTwoGlyphsMeet) {
    GlyphAtlas atlas(*font_, renderer_);
    std::vector<GlyphPicture> glyphs;
    // Far more glyphs than one page holds.
    for (char32_t c = U'!'; atlas.PageCount() < 2; ++c) {
        const GlyphPicture glyph = atlas.Glyph(c);
        // Characters without a picture have no place on a page and would spoil the comparisons
        // below.
        if (glyph.texture != render::kNoTexture) {
            glyphs.push_back(glyph);
        }
        // Ends the loop with a failure if a second page never comes.
        ASSERT_LT(c, 0x3000u) << "the font has too few glyphs to fill a page";
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const render::Rect place = OnPage(glyphs[i], atlas.PageSize());
        EXPECT_GE(place.x, 0);
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.Right(), static_cast<float>(atlas.PageSize()));
        EXPECT_LE(place.Top(), static_cast<float>(atlas.PageSize()));
        for (std::size_t j = 0; j < i; ++j) {
            // Glyphs on different pages may have the same coordinates, so only those sharing a
            // texture are compared; j < i takes each pair once.
            if (glyphs[j].texture == glyphs[i].texture) {
                EXPECT_FALSE(Overlap(OnPage(glyphs[j], atlas.PageSize()), place)) << i << " " << j;
            }
        }
    }
}

TEST_F(GlyphAtlasTest, GivesNothingForACharacterTheFontLacksAndFreesItsTextures) {
    render::TextureId kept;
    {
        // The block ends the atlas's life while the id and the renderer live on. The recorder then
        // reports a size of {0, 0} for the freed texture.
        GlyphAtlas atlas(*font_, renderer_);
        EXPECT_EQ(atlas.Glyph(U'\U0001F435').texture, render::kNoTexture);
        kept = atlas.Glyph(U'z').texture;
        ASSERT_NE(renderer_.TextureSize(kept), (Vec2{0, 0}));
    }
    EXPECT_EQ(renderer_.TextureSize(kept), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine::ui
