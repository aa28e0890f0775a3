#pragma once

#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Strict decoding: overlong forms, surrogates, values past U+10FFFF and cut-off sequences each
// become one U+FFFD per maximal invalid subpart, so one bad byte never swallows good text.
std::u32string DecodeUtf8(std::string_view bytes);

// Appends to `out` so that callers building long strings keep one buffer.
void DecodeUtf8(std::string_view bytes, std::u32string& out);

std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine::text
