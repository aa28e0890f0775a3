#include "engine/speech/Pronouncer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <utility>

#include "engine/services/SpeechRecognizer.h"
#include "engine/speech/EspeakLibrary.h"
#include "engine/speech/SpanishPhones.h"

namespace engine::speech {
namespace {

// espeak-ng's default pace; the rate does not change the phonemes.
constexpr int kWordsPerMinute = 175;
// Spain first, then the Latin American seseo (cero as "sero").
constexpr const char* kSpanishVoices[] = {"es", "es-419"};

}  // namespace

std::vector<std::string> SpanishPronunciations(const std::string& word) {
    auto& library = EspeakLibrary::Instance();
    const std::scoped_lock turn(library.Turn());
    std::vector<std::string> pronunciations;
    for (const char* voice : kSpanishVoices) {
        std::string error;
        if (!library.Select(voice, kWordsPerMinute, error)) {
            continue;
        }
        const auto phones = EnUsPhonesOfSpanishIpa(library.Phonemes(word));
        if (phones && !phones->empty() &&
            std::ranges::find(pronunciations, *phones) == pronunciations.end()) {
            pronunciations.push_back(*phones);
        }
    }
    return pronunciations;
}

std::vector<std::string> WordsOf(std::string_view phrase) {
    std::vector<std::string> words(1);
    for (const char c : phrase) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '\'' || byte >= 0x80) {
            words.back() += static_cast<char>(std::tolower(byte));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

std::optional<std::vector<SpokenWord>> Pronouncer::Phrase(std::string_view phrase,
                                                          std::string_view languageTag) const {
    std::vector<SpokenWord> spoken;
    for (std::string& word : WordsOf(phrase)) {
        auto pronunciations = Pronunciations(word, languageTag);
        if (pronunciations.empty()) {
            return std::nullopt;
        }
        spoken.push_back({std::move(word), std::move(pronunciations)});
    }
    if (spoken.empty()) {
        return std::nullopt;
    }
    return spoken;
}

std::vector<std::string> Pronouncer::Pronunciations(const std::string& word,
                                                    std::string_view languageTag) const {
    static std::mutex cacheLock;
    static std::map<std::pair<std::string, std::string>, std::vector<std::string>, std::less<>>
        cache;
    const bool spanish = languageTag == services::kSpanishLanguageTag;
    auto key = std::make_pair(
        std::string(spanish ? services::kSpanishLanguageTag : services::kEnglishLanguageTag), word);
    {
        const std::scoped_lock lock(cacheLock);
        if (const auto found = cache.find(key); found != cache.end()) {
            return found->second;
        }
    }
    auto pronunciations =
        spanish ? SpanishPronunciations(word) : decoder_.EnglishPronunciations(word);
    const std::scoped_lock lock(cacheLock);
    cache.emplace(std::move(key), pronunciations);
    return pronunciations;
}

}  // namespace engine::speech
