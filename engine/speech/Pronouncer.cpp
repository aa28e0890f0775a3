/*
 * Turns the words of a phrase into the phones the decoder can listen for. A phrase is split into
 * lower-case words, and each is looked up in a cache shared by the whole process; on a miss,
 * Spanish words go through espeak-ng and the IPA table, others to the decoder's dictionary.
 * Calling Prepare first fills the cache in one batch, so that Phrase finds its Spanish words
 * there. The cache lock is not held while pronunciations are worked out, so slow espeak-ng work
 * does not block other lookups.
 */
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

using CacheKey = std::pair<std::string, std::string>;

// Pronunciations found so far, for the whole process: (language tag, word) → phones.
std::map<CacheKey, std::vector<std::string>>& Cache() {
    static std::map<CacheKey, std::vector<std::string>> cache;
    return cache;
}

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

// Every tag but the Spanish one shares the English entries, just as Pronunciations sends every
// such word to the dictionary.
CacheKey Key(const std::string& word, std::string_view languageTag) {
    return {
        std::string(languageTag == services::kSpanishLanguageTag ? services::kSpanishLanguageTag
                                                                 : services::kEnglishLanguageTag),
        word};
}

}  // namespace

std::vector<std::vector<std::string>> SpanishPronunciations(const std::vector<std::string>& words) {
    auto& library = EspeakLibrary::Instance();
    // Held for the whole batch: the voice chosen by Select has to stay in place until the last
    // Phonemes call that relies on it.
    const std::scoped_lock turn(library.Turn());
    std::vector<std::vector<std::string>> pronunciations(words.size());
    // Voice by voice: espeak-ng is slow to change voices, and keeps a little of each change.
    for (const char* voice : kSpanishVoices) {
        std::string error;
        // A voice that cannot be selected adds nothing; when neither can, every word keeps an
        // empty list.
        if (!library.Select(voice, kWordsPerMinute, error)) {
            continue;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto phones = EnUsPhonesOfSpanishIpa(library.Phonemes(words[i]));
            auto& ways = pronunciations[i];
            // A word both voices say alike is kept once; one said with θ in Spain and s in Latin
            // America keeps two ways, TH and S.
            if (phones && !phones->empty() && std::ranges::find(ways, *phones) == ways.end()) {
                ways.push_back(*phones);
            }
        }
    }
    return pronunciations;
}

std::vector<std::string> SpanishPronunciations(const std::string& word) {
    return SpanishPronunciations(std::vector<std::string>{word}).front();
}

std::vector<std::string> WordsOf(std::string_view phrase) {
    std::vector<std::string> words(1);
    // In "Stop, now!" the comma opens a new word, the space finds it still empty and adds none,
    // and the "!" opens one that is dropped at the end.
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
        // One word without phones drops the whole phrase: leaving just that word out would make
        // the grammar listen for a different phrase.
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

void Pronouncer::Prepare(const std::vector<std::string>& phrases,
                         std::string_view languageTag) const {
    if (languageTag != services::kSpanishLanguageTag) {
        return;  // the model's dictionary answers at once
    }
    std::vector<std::string> missing;
    {
        const std::scoped_lock lock(CacheLock());
        for (const std::string& phrase : phrases) {
            for (std::string& word : WordsOf(phrase)) {
                if (!Cache().contains(Key(word, languageTag)) &&
                    std::ranges::find(missing, word) == missing.end()) {
                    missing.push_back(std::move(word));
                }
            }
        }
    }
    auto pronunciations = SpanishPronunciations(missing);
    const std::scoped_lock lock(CacheLock());
    for (std::size_t i = 0; i < missing.size(); ++i) {
        Cache().emplace(Key(missing[i], languageTag), std::move(pronunciations[i]));
    }
}

std::vector<std::string> Pronouncer::Pronunciations(const std::string& word,
                                                    std::string_view languageTag) const {
    const bool spanish = languageTag == services::kSpanishLanguageTag;
    auto key = Key(word, languageTag);
    {
        const std::scoped_lock lock(CacheLock());
        if (const auto found = Cache().find(key); found != Cache().end()) {
            return found->second;
        }
    }
    auto pronunciations =
        spanish ? SpanishPronunciations(word) : decoder_.EnglishPronunciations(word);
    // An empty answer is kept too, so a word that has none is not looked up again. If two threads
    // missed the same word, the first to get here fills the entry.
    const std::scoped_lock lock(CacheLock());
    Cache().emplace(std::move(key), pronunciations);
    return pronunciations;
}

}  // namespace engine::speech
