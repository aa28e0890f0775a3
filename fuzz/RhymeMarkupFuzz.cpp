#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/Utf8.h"
#include "src/content/RhymeConstants.h"
#include "src/content/RhymeMarkup.h"
#include "src/games/rhymes/RhymeBodyText.h"

// A child's name (before the first zero byte) and a rhyme's text (after it): whatever either
// holds, the scanners end, split without losing a character, never read a name as mark-up,
// and masking and highlighting keep every position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    using namespace tovik::rhyme_markup;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::u32string name = NormaliseName(engine::text::DecodeUtf8(input.substr(0, split)));
    const std::u32string body =
        engine::text::DecodeUtf8(split < input.size() ? input.substr(split + 1) : "");

    const std::u32string replaced = ReplaceTokens(body, TokensFor(name));
    const bool plain = std::ranges::none_of(
        body, [](char32_t c) { return c == U'{' || c == U'|' || c == U'[' || c == U']'; });
    if (plain && replaced != body) {
        std::abort();
    }
    // The name alone comes out as it went in, tokens and brackets and all.
    if (ReplaceTokens(U"{{NAME}}", TokensFor(name)) != name) {
        std::abort();
    }
    for (const std::u32string& word : Words(replaced)) {
        if (std::ranges::any_of(word, [](char32_t c) {
                return IsWhiteSpace(c) || c == RhymeConstants::WORD_COMBINE ||
                       c == RhymeConstants::ZERO_WIDTH_SPACE;
            })) {
            std::abort();
        }
    }
    std::u32string joined;
    for (const std::u32string& part : SplitWordDelimiters(replaced)) {
        joined += part;
    }
    if (joined != replaced) {
        std::abort();
    }

    BodyTextState state{replaced, std::nullopt, {}};
    for (const std::size_t marker : ReplaceHiddenRhymeMarkers(state.characters)) {
        state.hiddenRhymeStarts.push_back(marker + 1);
    }
    if (!replaced.empty()) {
        const std::size_t first = data[0] % replaced.size();
        state.highlight = HighlightRange(state.characters, first, first + size % 7);
        if (state.highlight->first > state.highlight->second ||
            state.highlight->second > state.characters.size()) {
            std::abort();
        }
    }
    MaskHiddenRhymes(state);
    if (state.characters.size() != replaced.size() ||
        ToRichText(state).Characters() != state.characters) {
        std::abort();
    }
    return 0;
}
