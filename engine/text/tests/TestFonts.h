#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/FontFiles.h"
#include "engine/text/TtfFont.h"

namespace engine::text::testing {

inline constexpr int kAndikaTestSize = 40;

// Whether the font's package is installed. A test that needs a font skips on this, never on
// what the code under test gives back: a font that is there but does not open or draw is a
// failure.
inline bool FontInstalled(std::string_view file) {
    return std::filesystem::exists(file);
}

// Fonts stay open for the whole run, since opening one reads and parses the whole file.
// Null when the font's package is not installed.
inline const TtfFont* TestFont(std::string_view file, int pixelSize) {
    static std::map<std::pair<std::string, int>, std::optional<TtfFont>> fonts;
    const std::pair<std::string, int> key{std::string(file), pixelSize};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        found = fonts.emplace(key, TtfFont::Open(key.first, pixelSize)).first;
    }
    return found->second ? &*found->second : nullptr;
}

inline const TtfFont* Andika() {
    return TestFont(kAndikaRegularFile, kAndikaTestSize);
}

// Any size will do: the font's pictures come at one size.
inline const TtfFont* NotoColorEmoji() {
    return TestFont(kNotoColorEmojiFile, 64);
}

}  // namespace engine::text::testing
