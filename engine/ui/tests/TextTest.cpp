#include "engine/ui/Text.h"

#include <gtest/gtest.h>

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
        return c == U' ' ? GlyphPicture{} : GlyphPicture{texture_, {10, 10}};
    }

private:
    render::TextureId texture_;
};

class TextTest : public testing::UiTest {
protected:
    TextTest() {
        text_.SetFont(&font_);
        text_.SetGlyphs(&glyphs_);
    }

    RoundFont font_;
    render::RecordingRenderer renderer_{{500, 1000}};
    SquareGlyphs glyphs_{renderer_.CreateTexture(render::Image(10, 10))};
    Text& text_ = AddBox(root_, "Label", {100, 1000, 30, 50}).GetGameObject().AddComponent<Text>();
};

TEST_F(TextTest, WrapsToItsRectangleAndDrawsEachLetterFromTheTopLeft) {
    text_.SetMarkup("ab <color=#FF0000>cd</color>");
    ASSERT_EQ(text_.Layout().Lines().size(), 2u);
    text_.GetGameObject().AddComponent<OpacityGroup>().SetOpacity(0.5f);
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    const auto& calls = renderer_.Calls();
    ASSERT_EQ(calls.size(), 4u) << "the space has no picture";
    // 'c' starts the second line, 12 below the first: its top is at 1050 - 12 canvas units.
    EXPECT_EQ(calls[2].bounds, (render::Rect{50, 514, 5, 5}));
    EXPECT_EQ(calls[2].vertices.front().colour, (Colour{1, 0, 0, 0.5f}));
}

TEST_F(TextTest, ACharactersOwnCornerColoursAreDrawnUntilTheTextIsLaidOutAgain) {
    text_.SetPlainText("ab");
    const Colour blue{0, 0, 1, 1};
    text_.SetCharacterColours(1, text::CornerColours::Uniform(blue));
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    ASSERT_EQ(renderer_.Calls().size(), 2u);
    EXPECT_EQ(renderer_.Calls()[0].vertices.front().colour, (Colour{1, 1, 1, 1}));
    for (const render::Vertex& corner : renderer_.Calls()[1].vertices) {
        EXPECT_EQ(corner.colour, blue);
    }
    text_.SetPlainText("ab");
    renderer_.BeginFrame({});
    canvas_.Draw(renderer_);
    EXPECT_EQ(renderer_.Calls()[1].vertices.front().colour, (Colour{1, 1, 1, 1}));
}

TEST_F(TextTest, PlainTextKeepsWhatWasTyped) {
    text_.SetPlainText("<b>");
    EXPECT_EQ(text_.GetRichText().Characters(), U"<b>");
}

TEST_F(TextTest, RelaysOutWhenTheRectangleChangesWidth) {
    text_.SetPlainText("ab cd");
    EXPECT_EQ(text_.Layout().Lines().size(), 2u);
    text_.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    EXPECT_EQ(text_.Layout().Lines().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
