#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovik::voice_intelligibility {

// The spoken vocabulary words as plain lower-case phrases: their English texts when the
// content has them, else the names themselves (VO_VOCABULARY_ICE_CREAM says "ice cream").
std::vector<std::string> VocabularyPhrases(const std::filesystem::path& contentDir);

// Lower case, letters and apostrophes only, one space between words.
std::string PlainPhrase(const std::string& text);

}  // namespace tovik::voice_intelligibility
