#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "src/ui/Widgets.h"

namespace tovik::gallery {

using ui::Box;
using ui::Fill;
using ui::Hex;
using ui::Label;
using ui::TextStyle;

// A white rounded card on a soft shadow, headed by `title` in the accent colour; its face is
// returned, for the content below the heading.
engine::GameObject& Card(engine::GameObject& parent, engine::render::Rect rect,
                         std::string_view title, const TextStyle& style, engine::Colour accent);

// The height a card's heading takes from the top of its face.
inline constexpr float kHeadingHeight = 80;
// Between a card's edge and what it holds.
inline constexpr float kCardPadding = 28;

}  // namespace tovik::gallery
