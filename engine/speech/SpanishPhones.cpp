#include "engine/speech/SpanishPhones.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::speech {
namespace {

struct PhoneOf {
    std::string_view symbol;
    std::string_view phones;
};

// Longer symbols first: a diphthong or "tʃ" is one sound, not two. espeak-ng writes g as "ɡ"
// (U+0261) and gives the soft allophones β ð ɣ; θ is Spain's c and z.
constexpr std::array<PhoneOf, 38> kTable{{
    {"tʃ", "CH"}, {"eɪ", "EY"}, {"aɪ", "AY"}, {"oɪ", "OY"}, {"aʊ", "AW"}, {"eʊ", "EH W"},
    {"a", "AA"},  {"e", "EY"},  {"ɛ", "EH"},  {"i", "IY"},  {"j", "Y"},   {"o", "OW"},
    {"u", "UW"},  {"w", "W"},   {"p", "P"},   {"t", "T"},   {"k", "K"},   {"b", "B"},
    {"d", "D"},   {"ɡ", "G"},   {"g", "G"},   {"β", "B"},   {"ð", "DH"},  {"ɣ", "G"},
    {"x", "HH"},  {"ʝ", "Y"},   {"ʎ", "Y"},   {"m", "M"},   {"n", "N"},   {"ŋ", "NG"},
    {"ɲ", "N Y"}, {"l", "L"},   {"f", "F"},   {"s", "S"},   {"z", "Z"},   {"θ", "TH"},
    {"r", "R"},   {"ɾ", "R"},
}};
// Marks that change no phone: stress, length, and the gap between words.
constexpr std::array<std::string_view, 4> kIgnored{"ˈ", "ˌ", "ː", " "};

bool Skip(std::string_view& ipa) {
    for (const std::string_view mark : kIgnored) {
        if (ipa.starts_with(mark)) {
            ipa.remove_prefix(mark.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> EnUsPhonesOfSpanishIpa(std::string_view ipa) {
    std::string phones;
    while (!ipa.empty()) {
        if (Skip(ipa)) {
            continue;
        }
        const auto* entry = std::ranges::find_if(
            kTable, [&](const PhoneOf& candidate) { return ipa.starts_with(candidate.symbol); });
        if (entry == kTable.end()) {
            return std::nullopt;
        }
        if (!phones.empty()) {
            phones += ' ';
        }
        phones += entry->phones;
        ipa.remove_prefix(entry->symbol.size());
    }
    return phones;
}

}  // namespace engine::speech
