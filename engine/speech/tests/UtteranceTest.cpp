#include "engine/speech/Utterance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/speech/EspeakLibrary.h"

namespace engine::speech {
namespace {

// What a 60 Hz app hands the decoder per frame.
constexpr std::size_t kFrameSamples = SphinxDecoder::kSampleRate / 60;

// `text` in `voice` at the decoder's rate, with silence around it as a microphone hears it.
std::vector<std::int16_t> Spoken(const char* voice, const char* text) {
    auto& library = EspeakLibrary::Instance();
    const std::scoped_lock turn(library.Turn());
    std::string error;
    EXPECT_TRUE(library.Select(voice, 150, error)) << error;
    std::vector<float> samples;
    EXPECT_TRUE(library.Synthesize(text, samples));
    const double step = static_cast<double>(library.SampleRate()) / SphinxDecoder::kSampleRate;
    std::vector<std::int16_t> heard(SphinxDecoder::kSampleRate * 3 / 10, 0);
    for (double at = 0; at < static_cast<double>(samples.size()); at += step) {
        const float sample = std::clamp(samples[static_cast<std::size_t>(at)], -1.0f, 1.0f);
        heard.push_back(static_cast<std::int16_t>(std::lround(sample * 32767)));
    }
    heard.resize(heard.size() + SphinxDecoder::kSampleRate, 0);
    return heard;
}

std::vector<std::int16_t> Noise(double seconds, int level) {
    std::mt19937 draws(11);
    std::uniform_int_distribution<int> sample(-level, level);
    std::vector<std::int16_t> noise(static_cast<std::size_t>(seconds * SphinxDecoder::kSampleRate));
    for (std::int16_t& value : noise) {
        value = static_cast<std::int16_t>(sample(draws));
    }
    return noise;
}

Verdict Decode(SphinxDecoder& decoder, const std::vector<std::string>& phrases,
               const std::vector<std::string>& rivals, const char* languageTag,
               const std::vector<std::int16_t>& heard) {
    Utterance utterance(decoder, ListeningTuning{});
    std::string error;
    EXPECT_TRUE(utterance.Begin(phrases, rivals, languageTag, error)) << error;
    for (std::size_t at = 0; at < heard.size(); at += kFrameSamples) {
        if (auto verdict = utterance.Hear(
                std::span(heard).subspan(at, std::min(kFrameSamples, heard.size() - at)))) {
            return *verdict;
        }
    }
    return utterance.Finish();
}

struct Greeting {
    const char* voice;
    const char* word;
    const char* languageTag;
    std::vector<std::string> rivals;
};

// A child's first word after the app starts is heard exactly as the same word said later: the
// sound decoded before it leaves no trace in the verdict or its scores.
TEST(UtteranceTest, AVerdictDoesNotDependOnWhatWasHeardBefore) {
    std::string error;
    const auto decoder = SphinxDecoder::Shared(error);
    ASSERT_NE(decoder, nullptr) << error;
    const Greeting greetings[] = {
        {"en-us", "hello", "en-US", {"goodbye", "yellow", "seven", "cat"}},
        {"es+f5", "hola", "es-ES", {"adiós", "ocho", "gato", "perro"}},
    };
    const std::vector<std::int16_t> cat = Spoken("en-us", "cat");
    const std::vector<std::int16_t> noise = Noise(1.0, 8000);
    for (const Greeting& greeting : greetings) {
        SCOPED_TRACE(greeting.word);
        const std::vector<std::int16_t> clip = Spoken(greeting.voice, greeting.word);
        const Verdict first =
            Decode(*decoder, {greeting.word}, greeting.rivals, greeting.languageTag, clip);
        ASSERT_TRUE(first.accepted) << first.text;
        Decode(*decoder, {"cat"}, {"dog"}, "en-US", cat);
        Decode(*decoder, {"cat"}, {}, "en-US", noise);
        const Verdict later =
            Decode(*decoder, {greeting.word}, greeting.rivals, greeting.languageTag, clip);
        EXPECT_EQ(later.text, first.text);
        ASSERT_TRUE(later.best && later.amongRivals);
        EXPECT_EQ(later.best->scorePerFrame, first.best->scorePerFrame);
        EXPECT_EQ(later.amongRivals->text, first.amongRivals->text);
        EXPECT_EQ(later.amongRivals->utteranceScore, first.amongRivals->utteranceScore);
    }
}

// Forty everyday words: enough for a wide search, which activates much more of the model.
const std::vector<std::string> kManyWords = {
    "apple", "ball", "bird", "boat",   "book",  "bread", "chair", "clock", "cloud",  "cow",
    "door",  "duck", "fish", "flower", "frog",  "hat",   "horse", "house", "juice",  "kite",
    "lamp",  "lion", "milk", "moon",   "mouse", "nose",  "pig",   "rain",  "shoe",   "sock",
    "spoon", "star", "sun",  "table",  "train", "tree",  "water", "whale", "window", "zebra"};

// A score says how well the sound fits the phrase whatever else the grammar holds, so that a
// phrase heard among a few can be weighed against the same sound heard among many.
TEST(UtteranceTest, APhraseScoresTheSameAmongAFewAndAmongMany) {
    std::string error;
    const auto decoder = SphinxDecoder::Shared(error);
    ASSERT_NE(decoder, nullptr) << error;
    const Verdict verdict =
        Decode(*decoder, {"cat", "dog"}, kManyWords, "en-US", Spoken("en-us", "cat"));
    ASSERT_TRUE(verdict.best && verdict.amongRivals);
    EXPECT_EQ(verdict.best->text, "cat");
    EXPECT_EQ(verdict.amongRivals->text, "cat");
    EXPECT_EQ(verdict.amongRivals->utteranceScore, verdict.best->utteranceScore);
}

struct Heard {
    const char* voice;
    const char* said;
    const char* languageTag;
    std::vector<std::string> expected;
    bool accepted;
};

// A word the child did not say is not taken for one that was expected, while every rival the
// child might have said instead is listened for too.
TEST(UtteranceTest, OnlyAnExpectedWordSaidIsHeard) {
    std::string error;
    const auto decoder = SphinxDecoder::Shared(error);
    ASSERT_NE(decoder, nullptr) << error;
    const Heard cases[] = {
        {"en-us", "horse", "en-US", {"horse", "moon", "spoon"}, true},
        {"en-us", "horse", "en-US", {"house", "moon", "spoon"}, false},
        {"en-us", "window", "en-US", {"water", "whale", "zebra"}, false},
        {"es+f5", "perro", "es-ES", {"perro", "luna", "casa"}, true},
        {"es+f5", "casa", "es-ES", {"sol", "luna", "perro"}, false},
    };
    std::vector<std::string> rivals = kManyWords;
    rivals.insert(rivals.end(), {"perro", "pera", "luna", "casa", "gato", "sol"});
    for (const Heard& heard : cases) {
        SCOPED_TRACE(std::string(heard.said) + " among " + heard.expected.front());
        const Verdict verdict = Decode(*decoder, heard.expected, rivals, heard.languageTag,
                                       Spoken(heard.voice, heard.said));
        EXPECT_EQ(verdict.accepted, heard.accepted) << verdict.text;
        if (heard.accepted) {
            EXPECT_EQ(verdict.text, heard.said);
        }
    }
}

}  // namespace
}  // namespace engine::speech
