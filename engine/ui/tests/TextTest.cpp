/*
 * Lays out a text in a box 30 units wide, draws the canvas into a recording renderer and checks
 * the vertices that arrive. A font with fixed advances decides where lines break, and a glyph
 * source supplies the texture and size of each letter's picture. Every picture becomes four
 * vertices in a row, in reading order within its draw call. The canvas has 1000 x 2000 units and
 * the renderer 500 x 1000 pixels, so expected positions are half the canvas ones, with y counted
 * upwards.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RecordingRenderer.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

// Letters advance 10 and spaces 5; lines are 12 apart with the ascender 8 above the baseline.
class RoundFont final : public text::Font {
public:
    float Ascender() const override { return 8; }
    float Descender() const override { return -2; }
    float LineHeight() const override { return 12; }
    float Advance(char32_t c) const override { return c == U' ' ? 5 : 10; }
    float Kerning(char32_t, char32_t) const override { return 0; }
    bool HasGlyph(char32_t) const override { return true; }
};

// Every letter is a 10 x 10 picture; spaces have none.
class SquareGlyphs final : public GlyphSource {
public:
    explicit SquareGlyphs(render::TextureId texture) : texture_(texture) {}
    GlyphPicture Glyph(char32_t c) override {
        return c == U' ' ? GlyphPicture{} : GlyphPicture{texture_, {10, 10}, {}};
    }

private:
    render::TextureId texture_;
};

// The smallest rectangle around the corners of the call's n-th picture.
render::Rect QuadBounds(const render::RecordingRenderer::DrawCall& call, std::size_t n) {
    // Picture 2 owns vertices 8 to 11. If there are too few vertices, at() throws and the test
    // fails instead of reading past the end.
    Vec2 low = call.vertices.at(4 * n).position, high = low;
    for (std::size_t i = 4 * n; i < 4 * n + 4; ++i) {
        const Vec2 p = call.vertices.at(i).position;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class TextTest : public testing::UiTest {
protected:
    TextTest() {
        text_.SetFont(&font_);
        text_.SetGlyphs(&glyphs_);
    }

    RoundFont font_;
    render::RecordingRenderer renderer_{{500, 1000}};
    // The texture is made in renderer_, so renderer_ has to be declared, and therefore built,
    // before this member.
    SquareGlyphs glyphs_{renderer_.CreateTexture(render::Image(10, 10))};
    // A width of 30 holds "ab" and a space (25) but not a further letter (35), so "ab cd" takes
    // two lines.
    Text& text_ = AddBox(root_, "Label", {100, 1000, 30, 50}).GetGameObject().AddComponent<Text>();
};

// The box's left edge at 100 units gives 50 pixels. The picture of 'c' reaches from 1028 to 1038
// units, which is 514 to 519 pixels, hence a 5 x 5 rectangle at (50, 514).
TEST_F(TextTest, WrapsToItsRectangleAndDrawsEachLetterFromTheTopLeftInOneCall) {
    text_.SetMarkup("ab <color=#FF0000>cd</color>");
    ASSERT_EQ(text_.Layout().Lines().size(), 2u);
    text_.GetGameObject().AddComponent<OpacityGroup>().SetOpacity(0.5f);
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    const auto& calls = renderer_.Calls();
    ASSERT_EQ(calls.size(), 1u) << "every letter comes from the same texture";
    ASSERT_EQ(calls[0].vertices.size(), 16u) << "the space has no picture";
    // 'c' starts the second line, 12 below the first: its top is at 1050 - 12 canvas units.
    EXPECT_EQ(QuadBounds(calls[0], 2), (render::Rect{50, 514, 5, 5}));
    // Vertex 8 is the first corner of 'c', the third picture: its red comes from the colour tag,
    // its alpha of 0.5 from the opacity group.
    EXPECT_EQ(calls[0].vertices[8].colour, (Colour{1, 0, 0, 0.5f}));
}

TEST_F(TextTest, ACharactersOwnCornerColoursAreDrawnUntilTheTextIsLaidOutAgain) {
    text_.SetPlainText("ab");
    const Colour blue{0, 0, 1, 1};
    // Character 1 is 'b', so just vertices 4 to 7 turn blue and 'a' keeps the default white.
    text_.SetCharacterColours(1, text::CornerColours::Uniform(blue));
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    ASSERT_EQ(renderer_.Calls().size(), 1u);
    const auto& corners = renderer_.Calls()[0].vertices;
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(corners[0].colour, (Colour{1, 1, 1, 1}));
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(corners[i].colour, blue);
    }
    // Setting the same string again still lays the text out anew, which drops colours given to
    // single characters.
    text_.SetPlainText("ab");
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    EXPECT_EQ(renderer_.Calls()[0].vertices[4].colour, (Colour{1, 1, 1, 1}));
}

// Capitals on one texture, small letters on another, each picture 10 x 10 at a place of its
// own on its texture.
class TwoPageGlyphs final : public GlyphSource {
public:
    TwoPageGlyphs(render::TextureId capitals, render::TextureId small)
        : capitals_(capitals), small_(small) {}
    GlyphPicture Glyph(char32_t c) override {
        // 'c' is 99 and 99 % 8 is 3, so its picture spans 0.375 to 0.5 across the texture, 10 of
        // its 80 pixels.
        const float place = static_cast<float>(c % 8) / 8;
        return {c < U'a' ? capitals_ : small_, {10, 10}, {place, 0, place + 0.125f, 1}};
    }

private:
    render::TextureId capitals_, small_;
};

// The text starts with a small letter, so that texture's call comes first, although the textures
// take turns within the word.
TEST_F(TextTest, DrawsOneCallPerTextureInTheOrderTheTexturesAreFirstUsed) {
    const render::TextureId capitals = renderer_.CreateTexture(render::Image(80, 10));
    const render::TextureId small = renderer_.CreateTexture(render::Image(80, 10));
    TwoPageGlyphs glyphs(capitals, small);
    text_.SetGlyphs(&glyphs);
    // Four letters need 40 units, more than the box's 30, so it is widened to keep them on one
    // line.
    text_.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    text_.SetPlainText("aBcD");
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    const auto& calls = renderer_.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].texture, small);
    EXPECT_EQ(calls[1].texture, capitals);
    ASSERT_EQ(calls[0].vertices.size(), 8u);
    // 'c' is the second small letter, two advances along, drawn from its own place.
    EXPECT_EQ(QuadBounds(calls[0], 1).x, 60);
    const float cPlace = static_cast<float>(U'c' % 8) / 8;
    EXPECT_FLOAT_EQ(calls[0].vertices[4].uv.x, cPlace);
    EXPECT_FLOAT_EQ(calls[0].vertices[5].uv.x, cPlace + 0.125f);
}

TEST_F(TextTest, ATransparentTextDrawsNothing) {
    text_.SetMarkup("<mark=#FFD54F>ab</mark>");
    text_.SetOpacity(0);
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    EXPECT_TRUE(renderer_.Calls().empty());
}

TEST_F(TextTest, PlainTextKeepsWhatWasTyped) {
    text_.SetPlainText("<b>");
    EXPECT_EQ(text_.GetRichText().Characters(), U"<b>");
}

TEST_F(TextTest, RelaysOutWhenTheRectangleChangesWidth) {
    text_.SetPlainText("ab cd");
    EXPECT_EQ(text_.Layout().Lines().size(), 2u);
    // "ab cd" is 45 units long and now fits on one line; no text is set again, so the new width
    // alone must cause the layout.
    text_.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    EXPECT_EQ(text_.Layout().Lines().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
