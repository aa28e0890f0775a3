/*
 * Lays out a line of plain text in font pixels and scales it only when it is used. A new layout is
 * needed just after the font or text changes; height, object scale, colour and camera are applied
 * to the finished layout. Draw and CharacterCentre share that layout and WorldScale, so they agree
 * on where a character stands.
 */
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
    Relayout();
    const Vec3 position = GetTransform().Position();
    const float lineHeight = font_->Ascender() - font_->Descender();
    // Screen pixels per font pixel.
    const float scale = WorldScale() * camera.PixelsPerUnit();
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
        // The glyph's top-left corner on the screen; the quad then runs from bottom left through
        // bottom right and top right back to it.
        const Vec2 corner =
            topLeft + Vec2{character.origin.x * scale, character.topRight.y * scale};
        const Vec2 size = glyph.size * scale;
        const render::Quad quad{corner + Vec2{0, -size.y}, corner + Vec2{size.x, -size.y},
                                corner + Vec2{size.x, 0}, corner};
        batches.Add(glyph, quad, {colour_, colour_, colour_, colour_});
    }
    batches.Draw(renderer);
}

void WorldText::Relayout() {
    if (!stale_) {
        return;
    }
    text::LayoutSettings settings;
    settings.alignment = text::HorizontalAlignment::Centre;
    // This colour never reaches the screen, as Draw tints all four corners with colour_.
    settings.defaultColour = {1, 1, 1, 1};
    text::Layout(text::RichText::Plain(text_), *font_, settings, layout_);
    stale_ = false;
}

float WorldText::WorldScale() const {
    const float lineHeight = font_->Ascender() - font_->Descender();
    // Needs a font, which both callers check first. With an ascender of 40 and a descender of -10
    // the line is 50 pixels high, so height 1 at scale 2 gives 0.04 world units per pixel.
    return height_ * std::abs(GetTransform().LossyScale().y) / lineHeight;
}

Vec2 WorldText::CharacterCentre(std::size_t index) {
    const Vec3 position = GetTransform().Position();
    if (font_ == nullptr) {
        return {position.x, position.y};
    }
    Relayout();
    const auto& characters = layout_.Characters();
    if (index >= characters.size()) {
        return {position.x, position.y};
    }
    const text::LaidOutCharacter& character = characters[index];
    const float scale = WorldScale();
    const float left = position.x - layout_.PreferredSize().x * scale / 2;
    return {left + (character.origin.x + character.advance / 2) * scale, position.y};
}

}  // namespace engine::ui
