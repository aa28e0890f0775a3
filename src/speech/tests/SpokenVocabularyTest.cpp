/*
 * Loads the app's real localization files and checks which texts the recognizer is given as
 * vocabulary for a language tag. Sample words must be present, a spoken prompt must be absent, and
 * the total has to match.
 */
#include "src/speech/SpokenVocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovik {
namespace {

// The app's own texts: the greeting, letters, numbers and words in each language, and none of
// the prompts.
TEST(SpokenVocabularyTest, HoldsTheWordsAChildIsAskedToSayInTheRecognizersLanguage) {
    std::string error;
    const auto texts =
        engine::services::Localization::Load(TOVIK_CONTENT_DIR "/localization", error);
    // Stops here on failure, because the loop below dereferences the pointer.
    ASSERT_NE(texts, nullptr) << error;
    const struct {
        const char* tag;
        std::vector<std::string> some;
        const char* prompt;
    } cases[] = {
        {"en-US", {"hello", "A", "Z", "zero", "twenty", "zebra"}, "Now say hello to me!"},
        {"es-ES", {"hola", "A", "cero", "veinte", "cerdo hormiguero"}, "¡Ahora dime hola!"},
    };
    for (const auto& c : cases) {
        const auto vocabulary = SpokenVocabulary(*texts, c.tag);
        for (const std::string& word : c.some) {
            EXPECT_NE(std::ranges::find(vocabulary, word), vocabulary.end())
                << c.tag << " " << word;
        }
        EXPECT_EQ(std::ranges::find(vocabulary, c.prompt), vocabulary.end()) << c.tag;
        // One greeting, 26 letters, the 21 numbers from zero to twenty and 892 words make 940 in
        // either language.
        EXPECT_EQ(vocabulary.size(), 1U + 26 + 21 + 892) << c.tag;
    }
}

}  // namespace
}  // namespace tovik
