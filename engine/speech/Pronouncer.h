#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/speech/SphinxDecoder.h"

namespace engine::speech {

// The words of a phrase as written, lower case: letters (any script), digits and apostrophes,
// anything else between them a gap.
std::vector<std::string> WordsOf(std::string_view phrase);

// A Spanish word as espeak-ng says it in Spain and in Latin America, each sound mapped to the
// closest phone of the English model; duplicates once. None when espeak-ng is missing.
std::vector<std::string> SpanishPronunciations(const std::string& word);
// The same for many words at once, in their order.
std::vector<std::vector<std::string>> SpanishPronunciations(const std::vector<std::string>& words);

// How the words of a phrase are said in the model's phones: English ones as the model's
// dictionary has them; Spanish ones as espeak-ng says them in Spain and in Latin America, each
// sound mapped to the closest English phone. Answers are kept for the whole process.
class Pronouncer {
public:
    explicit Pronouncer(const SphinxDecoder& decoder) : decoder_(decoder) {}

    // Finds the pronunciations of every word of the phrases together, which is much quicker
    // than one by one for a language that espeak-ng speaks.
    void Prepare(const std::vector<std::string>& phrases, std::string_view languageTag) const;

    // Nullopt when a word of the phrase has no pronunciation, or the phrase has no word.
    std::optional<std::vector<SpokenWord>> Phrase(std::string_view phrase,
                                                  std::string_view languageTag) const;

private:
    std::vector<std::string> Pronunciations(const std::string& word,
                                            std::string_view languageTag) const;

    const SphinxDecoder& decoder_;
};

}  // namespace engine::speech
