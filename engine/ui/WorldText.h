#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/Layout.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/WorldGraphic.h"

namespace engine::ui {

// A short plain text in the world (a letter on a balloon), centred on its object's world
// position, one line `height` world units tall before the object's scale. Glyphs come in the
// font's pixel size and are scaled to that height, so one font serves every world size.
class WorldText : public WorldGraphic, public anim::AnimatedVisual {
public:
    void SetFont(const text::Font* font, GlyphSource* glyphs);
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    Colour GetColour() const { return colour_; }
    void SetColour(Colour colour) { colour_ = colour; }

    void SetAnimatedColour(Colour colour) override { colour_ = colour; }
    void SetAnimatedOpacity(float opacity) override { colour_.a = opacity; }
    void SetAnimatedSprite(const std::string&) override {}

    void Draw(render::Renderer& renderer, const OrthographicCamera& camera) override;

    // Where the middle of character `index` (counted in characters, not bytes) stands in the
    // world, at the text's height; the text's own position without a font or such a character.
    Vec2 CharacterCentre(std::size_t index);

private:
    void Relayout();
    // World units per font pixel.
    float WorldScale() const;

    const text::Font* font_ = nullptr;
    GlyphSource* glyphs_ = nullptr;
    std::string text_;
    text::TextLayout layout_;
    bool stale_ = true;
    float height_ = 1;
    Colour colour_{1, 1, 1, 1};
};

}  // namespace engine::ui
