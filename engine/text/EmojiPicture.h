#pragma once

#include <optional>
#include <string_view>

#include "engine/text/RgbaBitmap.h"
#include "engine/text/TtfFont.h"

namespace engine::text {

// The picture of one emoji — a single code point such as U+1F435, or a sequence (ZWJ
// sequences, skin tones, flags, keycaps) — drawn with a colour emoji font such as Noto Color
// Emoji. Bitmap emoji fonts draw at their own size whatever size they were opened at (136×128
// for Noto Color Emoji): scale when drawing.
//
// SDL_ttf's shaper joins a sequence into one picture only when the font has a picture for the
// whole sequence; otherwise the parts come side by side in one bitmap. Gives nothing (and
// logs) for an empty sequence or one with a code point the font has no glyph for.
std::optional<RgbaBitmap> RenderEmoji(const TtfFont& emojiFont, std::u32string_view sequence);

}  // namespace engine::text
