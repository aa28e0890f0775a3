/*
 * Collects the phrases for one language by walking the SoundName table and keeping the entries
 * whose names start with a spoken-word prefix, with the greeting put first.
 */
#include "src/speech/SpokenVocabulary.h"

#include "engine/services/SpeechRecognizer.h"
#include "src/enums/EnumText.h"
#include "src/enums/Gender.h"
#include "src/enums/SoundName.h"

namespace tovik {
namespace {

// The voice-overs that say a word the child may be asked to say.
constexpr std::string_view kSpokenWordBlocks[] = {"VO_GENERIC_LETTER_", "VO_GENERIC_NUMBER_",
                                                  "VO_VOCABULARY_"};

}  // namespace

std::vector<std::string> SpokenVocabulary(const engine::services::Localization& texts,
                                          std::string_view languageTag) {
    // Any tag but the Spanish one gives English, so an unknown tag is not an error.
    const SystemLanguage language = languageTag == engine::services::kSpanishLanguageTag
                                        ? SystemLanguage::Spanish
                                        : SystemLanguage::English;
    const std::string_view languageName = EnumName(language);
    std::vector<std::string> phrases;
    if (auto greeting = texts.TextIn(GREETING_KEY, languageName)) {
        phrases.push_back(std::move(*greeting));
    }
    for (const auto& entry : EnumTable<SoundName>()) {
        // The prefixes exclude one another, so an entry adds at most one phrase;
        // VO_GENERIC_YOU_SAID matches none and is left out. An entry without a text in this
        // language is skipped.
        for (const std::string_view block : kSpokenWordBlocks) {
            if (entry.name.starts_with(block)) {
                if (auto text = texts.TextIn(entry.name, languageName)) {
                    phrases.push_back(std::move(*text));
                }
            }
        }
    }
    return phrases;
}

}  // namespace tovik
