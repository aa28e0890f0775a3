#include "engine/ui/WorldText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/GlyphBatches.h"
#include "engine/ui/OrthographicCamera.h"

namespace engine::ui {

void WorldText::SetFont(const text::Font* font, GlyphSource* glyphs) {
    font_ = font;
    glyphs_ = glyphs;
    stale_ = true;
}

void WorldText::SetText(std::string_view text) {
    text_ = std::string(text);
    stale_ = true;
}

void WorldText::Draw(render::Renderer& renderer, const OrthographicCamera& camera) {
    if (font_ == nullptr || glyphs_ == nullptr || text_.empty()) {
        return;
    }
    if (stale_) {
        text::LayoutSettings settings;
        settings.alignment = text::HorizontalAlignment::Centre;
        settings.defaultColour = {1, 1, 1, 1};
        text::Layout(text::RichText::Plain(text_), *font_, settings, layout_);
        stale_ = false;
    }
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const float lineHeight = font_->Ascender() - font_->Descender();
    // World units per font pixel, then screen pixels per font pixel.
    const float scale =
        height_ * std::abs(transform.LossyScale().y) / lineHeight * camera.PixelsPerUnit();
    const Vec2 centre = camera.WorldToScreen({position.x, position.y});
    // The layout's origin is its top-left corner, with y up as on the screen; the line is
    // centred on the object.
    const Vec2 topLeft{centre.x - layout_.PreferredSize().x * scale / 2,
                       centre.y + lineHeight * scale / 2};
    GlyphBatches batches;
    for (const text::LaidOutCharacter& character : layout_.Characters()) {
        const GlyphPicture glyph = glyphs_->Glyph(character.codePoint);
        if (glyph.texture == render::kNoTexture) {
            continue;
        }
        const Vec2 corner =
            topLeft + Vec2{character.origin.x * scale, character.topRight.y * scale};
        const Vec2 size = glyph.size * scale;
        const render::Quad quad{corner + Vec2{0, -size.y}, corner + Vec2{size.x, -size.y},
                                corner + Vec2{size.x, 0}, corner};
        batches.Add(glyph, quad, {colour_, colour_, colour_, colour_});
    }
    batches.Draw(renderer);
}

}  // namespace engine::ui
