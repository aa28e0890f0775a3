/*
 * Checks the font that is loaded from a file: opening, metrics, glyph bitmaps and a layout of real
 * text. As the numbers depend on the installed font, the tests check relations and bounds, not
 * exact values. The fixture shares one open font between its tests.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/text/Layout.h"
#include "engine/text/tests/TestFonts.h"

namespace engine::text {
namespace {

// The capture has to exist before the font is opened, or the message would be missed.
TEST(TtfFontOpenTest, AFileThatIsNoFontGivesNothingAndSaysWhich) {
    const LogCapture log;

    EXPECT_FALSE(TtfFont::Open("/nonexistent/Missing.ttf", 40));
    EXPECT_TRUE(log.Contains("/nonexistent/Missing.ttf"));
}

class TtfFontTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the accessor below can
    // dereference the pointer without a check.
    void SetUp() override { ASSERT_NE(testing::Andika(), nullptr) << "install fonts-sil-andika"; }

    static const TtfFont& Andika() { return *testing::Andika(); }
};

TEST_F(TtfFontTest, ReportsMetricsAtItsPixelSize) {
    const TtfFont& font = Andika();

    EXPECT_GT(font.Ascender(), 0);
    EXPECT_LT(font.Descender(), 0);
    EXPECT_GE(font.LineHeight(), font.Ascender() - font.Descender());
    EXPECT_LT(font.Ascender() - font.Descender(), 2 * testing::kAndikaTestSize);
    EXPECT_GT(font.Advance(U'W'), font.Advance(U'i'));
    // Far past the letters kept at hand, so answered by SDL_ttf directly.
    EXPECT_GT(font.Advance(U'\uFFFD'), 0);
    EXPECT_TRUE(font.HasGlyph(U'ñ'));
    EXPECT_FALSE(font.HasGlyph(U'\U0001F435'));
}

TEST_F(TtfFontTest, RendersAGlyphAsWhiteCoverage) {
    const RgbaBitmap glyph = Andika().RenderGlyph(U'g');

    ASSERT_FALSE(glyph.Empty());
    // Four bytes per pixel, with no padding between rows.
    ASSERT_EQ(glyph.pixels.size(), static_cast<std::size_t>(glyph.width * glyph.height * 4));
    int covered = 0;
    for (std::size_t p = 0; p < glyph.pixels.size(); p += 4) {
        // The colour is checked only where alpha is above zero; the count makes sure that a fully
        // transparent bitmap does not pass unnoticed.
        if (glyph.pixels[p + 3] > 0) {
            ++covered;
            EXPECT_EQ(glyph.pixels[p], 255);
            EXPECT_EQ(glyph.pixels[p + 1], 255);
            EXPECT_EQ(glyph.pixels[p + 2], 255);
        }
    }
    EXPECT_GT(covered, 0);
}

TEST_F(TtfFontTest, LaysOutRealTextInOrderOnItsLines) {
    constexpr float kWidth = 200;
    const TextLayout layout =
        Layout(RichText::Parse("Ñandú <color=#DA3732>come</color> maíz con Ana y José."), Andika(),
               {.width = kWidth});

    EXPECT_GT(layout.Lines().size(), 1u);
    EXPECT_EQ(layout.Words().size(), 7u);
    for (const TextLine& line : layout.Lines()) {
        // This holds even for a line that ends in a space, since a line's right edge leaves
        // trailing spaces out.
        EXPECT_LE(line.right, kWidth);
        EXPECT_GT(line.ascender, line.baseline);
        EXPECT_LT(line.descender, line.baseline);
        for (std::size_t i = line.first; i <= line.last; ++i) {
            const LaidOutCharacter& c = layout.Characters()[i];
            EXPECT_EQ(c.bottomLeft.y, line.descender) << "character " << i;
            EXPECT_EQ(c.topRight.y, line.ascender) << "character " << i;
            EXPECT_LE(c.bottomLeft.x, c.topRight.x) << "character " << i;
            // The first character is skipped because x goes back to the start on each new line.
            if (i > line.first) {
                EXPECT_GE(c.bottomLeft.x, layout.Characters()[i - 1].bottomLeft.x)
                    << "character " << i;
            }
        }
    }
    for (std::size_t k = 1; k < layout.Lines().size(); ++k) {
        // With y growing upwards, a line's top may touch the bottom of the line above but not
        // overlap it.
        EXPECT_LE(layout.Lines()[k].ascender, layout.Lines()[k - 1].descender);
    }
}

}  // namespace
}  // namespace engine::text
