/*
 * Decides, character by character, whether a typed character may join the text already in a field,
 * with one rule for each content type.
 */
#include "engine/ui/ContentType.h"

namespace engine::ui {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool AcceptsInEmail(std::u32string_view current, char32_t c) {
    if (c == U'@') {
        // A second '@' is refused: after "a@b" another one is found in the text and dropped.
        return current.find(U'@') == std::u32string_view::npos;
    }
    constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~.";
    return IsDigit(c) || IsAsciiLetter(c) || kSymbols.find(c) != std::u32string_view::npos;
}

}  // namespace

bool Accepts(ContentType type, std::u32string_view current, char32_t character) {
    switch (type) {
        case ContentType::IntegerNumber:
            // The minus sign passes only while the field is still empty, so "-5" can be typed but
            // "5-" cannot.
            return IsDigit(character) || (character == U'-' && current.empty());
        case ContentType::Email:
            return AcceptsInEmail(current, character);
        case ContentType::Standard:
            break;
    }
    return !IsControl(character);
}

}  // namespace engine::ui
