/*
 * Turns the vocabulary entries of the SoundName table into phrases a recognizer can listen for.
 * Each entry's English text is looked up by its name in the localization file, with the rest of
 * the name as fallback, and either one is reduced to plain words by PlainPhrase.
 */
#include "tools/voice-intelligibility/VocabularyPhrases.h"

#include <cctype>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/enums/SoundName.h"

namespace tovik::voice_intelligibility {

namespace {
constexpr std::string_view kBlock = "VO_VOCABULARY_";

// A missing file gives an empty object. Malformed JSON gives a discarded value instead of an
// exception, and that is not an object.
nlohmann::json EnglishTexts(const std::filesystem::path& contentDir) {
    std::ifstream file(contentDir / "localization" / "en.json");
    if (!file) {
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
}
}  // namespace

std::string PlainPhrase(const std::string& text) {
    std::string plain;
    // A separator is only remembered here and written before the next letter, so runs collapse and
    // none lands at either end: " Ice--cream!" becomes "ice cream".
    bool gap = false;
    for (const char c : text) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || c == '\'') {
            if (gap && !plain.empty()) {
                plain += ' ';
            }
            plain += static_cast<char>(std::tolower(byte));
            gap = false;
        } else {
            gap = true;
        }
    }
    return plain;
}

std::vector<std::string> VocabularyPhrases(const std::filesystem::path& contentDir) {
    const nlohmann::json texts = EnglishTexts(contentDir);
    std::vector<std::string> phrases;
    for (const auto& entry : EnumTable<SoundName>()) {
        if (!entry.name.starts_with(kBlock)) {
            continue;
        }
        const std::string name(entry.name);
        // Without an object no lookup is made, and every word falls back to its name.
        const auto text = texts.is_object() ? texts.find(name) : texts.end();
        const bool written = text != texts.end() && text->is_string();
        phrases.push_back(
            PlainPhrase(written ? text->get<std::string>() : name.substr(kBlock.size())));
    }
    return phrases;
}

}  // namespace tovik::voice_intelligibility
