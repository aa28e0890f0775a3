/*
 * Lays out rich text on demand and draws it as marks with batched glyphs over them. Setters that
 * affect the layout only set stale_, so several changes in a row cost one layout, done when
 * Layout() is next called. Draw goes through Layout() too, then places the result from the
 * rectangle's top-left corner. Opacity is applied while drawing, so changing it needs no new
 * layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/RectShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphBatches.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

Colour Faded(Colour colour, float opacity) {
    colour.a *= opacity;
    return colour;
}

}  // namespace

void Text::SetFont(const text::Font* font) {
    font_ = font;
    stale_ = true;
}

void Text::SetMarkup(std::string_view markup) {
    SetRichText(text::RichText::Parse(markup));
}

void Text::SetPlainText(std::string_view plain) {
    SetRichText(text::RichText::Plain(plain));
}

void Text::SetRichText(text::RichText richText) {
    richText_ = std::move(richText);
    stale_ = true;
}

void Text::SetAlignment(text::HorizontalAlignment alignment) {
    settings_.alignment = alignment;
    stale_ = true;
}

void Text::SetColour(Colour colour) {
    settings_.defaultColour = colour;
    stale_ = true;
}

void Text::SetVisibleLimits(std::size_t maxCharacters, std::size_t maxLines) {
    settings_.maxVisibleCharacters = maxCharacters;
    settings_.maxVisibleLines = maxLines;
    stale_ = true;
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    stale_ = true;
}

const text::TextLayout& Text::Layout() {
    const RectTransform* rect = Rect();
    const float width = rect != nullptr ? rect->Rect().width : 0;
    // The width is compared on each call because no setter here hears of the rectangle changing.
    // Without a font stale_ stays set, so the layout is made once a font arrives.
    if (font_ != nullptr && (stale_ || width != settings_.width)) {
        settings_.width = width;
        text::Layout(richText_, *font_, settings_, layout_);
        stale_ = false;
    }
    return layout_;
}

void Text::SetCharacterColours(std::size_t character, const text::CornerColours& colours) {
    // A layout still pending must be done first: left until Draw, it would replace layout_ and
    // lose the colours set here. An index past the last character is ignored.
    Layout();
    if (character < layout_.Characters().size()) {
        layout_.SetVertexColours(character, colours);
    }
}

void Text::DrawMarks(render::Renderer& renderer, const DrawContext& context, Vec2 topLeft) const {
    for (const text::MarkRectangle& mark : layout_.MarkRectangles()) {
        const Vec2 low = context.canvas.CanvasToScreen(topLeft + mark.rect.bottomLeft);
        const Vec2 high = context.canvas.CanvasToScreen(topLeft + mark.rect.topRight);
        // Subtracting two converted corners gives the size in screen pixels with the canvas scale
        // already in it.
        render::FillRect(renderer, {low.x, low.y, high.x - low.x, high.y - low.y},
                         Faded(mark.colour, opacity_ * context.opacity));
    }
}

void Text::Draw(render::Renderer& renderer, const DrawContext& context) {
    const RectTransform* rect = Rect();
    if (rect == nullptr || font_ == nullptr || opacity_ * context.opacity <= 0) {
        return;
    }
    Layout();
    const render::Rect area = rect->DisplayRect();
    const Vec2 topLeft{area.x, area.Top()};
    // Marks go first so that the glyphs are painted over them; they need no glyph source, so they
    // are drawn even without one.
    DrawMarks(renderer, context, topLeft);
    if (glyphs_ == nullptr) {
        return;
    }
    const float opacity = opacity_ * context.opacity;
    GlyphBatches batches;
    for (const text::LaidOutCharacter& character : layout_.Characters()) {
        if (!character.visible) {
            continue;
        }
        const GlyphPicture glyph = glyphs_->Glyph(character.codePoint);
        if (glyph.texture == render::kNoTexture) {
            continue;
        }
        // The top-left corner of the glyph's picture. With y upwards the quad hangs below it: a
        // glyph 10 wide and 20 high spans the offsets (0, -20) to (10, 0).
        const Vec2 corner = topLeft + Vec2{character.origin.x, character.topRight.y};
        auto screen = [&](Vec2 offset) { return context.canvas.CanvasToScreen(corner + offset); };
        const render::Quad quad{screen({0, -glyph.size.y}), screen({glyph.size.x, -glyph.size.y}),
                                screen({glyph.size.x, 0}), screen({0, 0})};
        const text::CornerColours& colours = character.vertexColours;
        batches.Add(glyph, quad,
                    render::CornerTints{
                        Faded(colours.bottomLeft, opacity), Faded(colours.bottomRight, opacity),
                        Faded(colours.topRight, opacity), Faded(colours.topLeft, opacity)});
    }
    batches.Draw(renderer);
}

}  // namespace engine::ui
