#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"

namespace engine::ui {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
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

TEST_F(GlyphAtlasTest, RendersEachGlyphOnceAtTheSizeOfItsBitmap) {
    GlyphAtlas atlas(*font_, renderer_);
    const GlyphPicture first = atlas.Glyph(U'A');
    ASSERT_NE(first.texture, render::kNoTexture);
    const text::RgbaBitmap bitmap = font_->RenderGlyph(U'A');
    EXPECT_EQ(first.size,
              (Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}));
    EXPECT_EQ(renderer_.TextureSize(first.texture), first.size);
    const GlyphPicture again = atlas.Glyph(U'A');
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_NE(atlas.Glyph(U'b').texture, first.texture);
    EXPECT_EQ(atlas.CachedCount(), 2u);
}

TEST_F(GlyphAtlasTest, GivesNothingForACharacterTheFontLacksAndFreesItsTextures) {
    render::TextureId kept;
    {
        GlyphAtlas atlas(*font_, renderer_);
        EXPECT_EQ(atlas.Glyph(U'\U0001F435').texture, render::kNoTexture);
        kept = atlas.Glyph(U'z').texture;
        ASSERT_EQ(renderer_.TextureSize(kept), atlas.Glyph(U'z').size);
    }
    EXPECT_EQ(renderer_.TextureSize(kept), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine::ui
