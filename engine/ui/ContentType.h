#pragma once

#include <string_view>

namespace engine::ui {

// What an input field lets a person type; characters that do not fit are dropped as typed,
// so the field never holds text it would have to reject later.
enum class ContentType {
    // Anything printable.
    Standard,
    // Digits, with a minus sign only in front.
    IntegerNumber,
    // The characters an address may have, with a single '@'.
    Email,
};

// Whether `character` may follow `current` in a field of this type.
bool Accepts(ContentType type, std::u32string_view current, char32_t character);

}  // namespace engine::ui
