#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/text/Layout.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tovik::ui {

constexpr engine::Colour Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255,
            static_cast<float>((rgb >> 8) & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
}

// A font with the glyph pictures drawn from it.
struct TextStyle {
    const engine::text::TtfFont& font;
    engine::ui::GlyphSource& glyphs;
};

// A canvas on `object` laid out in `reference` units, scaled by the screen's width and height
// alike, drawn over the canvases of lower `sortOrder`.
engine::ui::Canvas& ScreenCanvas(engine::GameObject& object, engine::Vec2 reference,
                                 int sortOrder = 0);

// A child at `rect`, measured from the parent's bottom-left corner in canvas units.
engine::ui::RectTransform& Box(engine::GameObject& parent, std::string name,
                               engine::render::Rect rect);

// A child that covers the whole of its parent, whatever size the parent takes.
engine::ui::RectTransform& Stretch(engine::GameObject& parent, std::string name);

// A solid shape over the object's rectangle.
engine::ui::Image& Fill(engine::GameObject& object, engine::Colour colour,
                        engine::ui::ImageShape shape = engine::ui::ImageShape::RoundedRectangle,
                        float cornerRadius = 0);

// A text on `object` that fills its rectangle, wrapping at its width.
engine::ui::Text& AddText(engine::GameObject& object, const TextStyle& style,
                          engine::Colour colour);

// One line of text centred vertically in `rect`.
engine::ui::Text& Label(
    engine::GameObject& parent, engine::render::Rect rect, std::string_view markup,
    const TextStyle& style, engine::Colour colour,
    engine::text::HorizontalAlignment alignment = engine::text::HorizontalAlignment::Left);

}  // namespace tovik::ui
