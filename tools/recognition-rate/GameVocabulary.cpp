/*
 * Builds the word lists by pairing the names in the SoundName enum table with a language's
 * localization JSON: a name's prefix picks the group, and the text stored under the whole name
 * gives the word. Each text is normalised before it is listed.
 */
#include "tools/recognition-rate/GameVocabulary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/speech/Pronouncer.h"
#include "src/enums/EnumText.h"
#include "src/enums/SoundName.h"

namespace tovik::recognition_rate {
namespace {

nlohmann::json Texts(const std::filesystem::path& contentDir, const std::string& language) {
    std::ifstream file(contentDir / "localization" /
                       (language == "Spanish" ? "es.json" : "en.json"));
    // Neither failure throws: a file that won't open gives an empty object, malformed JSON a
    // discarded value. Lookups in both find nothing, which leaves the greeting as the one group
    // with words.
    return file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json::object();
}

std::string Plain(const std::string& text) {
    std::string plain;
    for (const std::string& word : engine::speech::WordsOf(text)) {
        if (!plain.empty()) {
            plain += ' ';
        }
        plain += word;
    }
    return plain;
}

std::vector<std::string> TextsOf(const nlohmann::json& texts, std::string_view prefix) {
    std::vector<std::string> words;
    // Words come in enum table order, not file order; names without a string entry are skipped,
    // and duplicates stay.
    for (const auto& entry : EnumTable<SoundName>()) {
        if (entry.name.starts_with(prefix)) {
            const auto text = texts.find(std::string(entry.name));
            if (text != texts.end() && text->is_string()) {
                words.push_back(Plain(text->get<std::string>()));
            }
        }
    }
    return words;
}

}  // namespace

std::vector<WordGroup> GameVocabulary(const std::filesystem::path& contentDir,
                                      const std::string& language) {
    const nlohmann::json texts = Texts(contentDir, language);
    return {
        {"greeting", {language == "Spanish" ? "hola" : "hello"}},
        {"numbers", TextsOf(texts, "VO_GENERIC_NUMBER_")},
        {"letters", TextsOf(texts, "VO_GENERIC_LETTER_")},
        {"words", TextsOf(texts, "VO_VOCABULARY_")},
    };
}

}  // namespace tovik::recognition_rate
