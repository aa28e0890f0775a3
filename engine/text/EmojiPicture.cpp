#include "engine/text/EmojiPicture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Characters that only steer how a sequence is drawn; colour emoji fonts need not give them
// a glyph of their own.
bool IsSequenceControl(char32_t c) {
    const bool zeroWidthJoiner = c == 0x200D;
    const bool variationSelector = c == 0xFE0E || c == 0xFE0F;
    const bool tag = c >= 0xE0020 && c <= 0xE007F;
    return zeroWidthJoiner || variationSelector || tag;
}

}  // namespace

std::optional<RgbaBitmap> RenderEmoji(const TtfFont& emojiFont, std::u32string_view sequence) {
    const bool drawable = std::ranges::all_of(
        sequence, [&](char32_t c) { return IsSequenceControl(c) || emojiFont.HasGlyph(c); });
    if (sequence.empty() || !drawable) {
        Log("No emoji picture for \"" + EncodeUtf8(sequence) + "\"");
        return std::nullopt;
    }
    RgbaBitmap picture = emojiFont.RenderRun(sequence);
    if (picture.Empty()) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine::text
