#pragma once

#include <string_view>

// Where Debian's font packages put the fonts this library is used with.
namespace engine::text {

// fonts-sil-andika
inline constexpr std::string_view kAndikaRegularFile =
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
// fonts-noto-color-emoji
inline constexpr std::string_view kNotoColorEmojiFile =
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace engine::text
