#pragma once

#include <cstddef>
#include <limits>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

enum class HorizontalAlignment { Left, Centre, Right };

inline constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

struct LayoutSettings {
    // Lines wrap at spaces to fit this width in pixels; a word wider than it breaks between
    // characters. 0 wraps only at line feeds, and then alignment follows the widest line.
    float width = 0;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    // Pixels added to the font's line height; negative draws lines closer.
    float lineSpacing = 0;
    // Characters with index >= maxVisibleCharacters, and those on lines with index >=
    // maxVisibleLines, are laid out as usual but not visible.
    std::size_t maxVisibleCharacters = kUnlimited;
    std::size_t maxVisibleLines = kUnlimited;
    // For characters outside every colour tag; white unless set.
    Colour defaultColour{};
};

// Lays the whole text out again; recompute whenever the text, the font or the width changes.
TextLayout Layout(const RichText& text, const Font& font, const LayoutSettings& settings);
// The same, reusing the memory of an earlier layout: relaying a screenful of text every frame
// then allocates nothing once the buffers have grown to fit.
void Layout(const RichText& text, const Font& font, const LayoutSettings& settings,
            TextLayout& into);

}  // namespace engine::text
