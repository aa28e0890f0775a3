#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/Layout.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class GlyphSource;

// Rich text laid out from the top-left corner of the object's rectangle, wrapped to its width.
// The font's pixels are canvas units, so text scales with the canvas. Mark-up comes from
// authors; typed text (a child's name) is set as plain text so "<" stays a character.
class Text : public Graphic {
public:
    // Neither is owned; both must outlive the text. Without glyphs the text is laid out but not
    // drawn, which is all that layout needs.
    void SetFont(const text::Font* font);
    void SetGlyphs(GlyphSource* glyphs) { glyphs_ = glyphs; }
    void SetMarkup(std::string_view markup);
    void SetPlainText(std::string_view plain);
    void SetRichText(text::RichText richText);
    const text::RichText& GetRichText() const { return richText_; }
    void SetAlignment(text::HorizontalAlignment alignment);
    // For characters outside colour tags.
    void SetColour(Colour colour);
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    // Characters from index `maxCharacters` on, and lines from `maxLines` on, keep their place
    // but are not shown.
    void SetVisibleLimits(std::size_t maxCharacters, std::size_t maxLines);
    // Canvas units added between lines; negative draws them closer.
    void SetLineSpacing(float spacing);

    // The layout for the current width; empty without a font.
    const text::TextLayout& Layout();
    // Recolours one laid-out character's corners (a link under the pointer, a word being read)
    // until the text is laid out again.
    void SetCharacterColours(std::size_t character, const text::CornerColours& colours);

    void Draw(render::Renderer& renderer, const DrawContext& context) override;

private:
    void DrawMarks(render::Renderer& renderer, const DrawContext& context, Vec2 topLeft) const;

    const text::Font* font_ = nullptr;
    GlyphSource* glyphs_ = nullptr;
    text::RichText richText_;
    text::LayoutSettings settings_;
    float opacity_ = 1;
    text::TextLayout layout_;
    bool stale_ = true;
};

}  // namespace engine::ui
