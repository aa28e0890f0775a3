// Which English voice does a listener understand best? Every vocabulary word is spoken by each
// candidate voice and heard back by pocketsphinx, listening for any of the vocabulary words;
// the share heard right is printed per voice.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tovik-content/voice/EspeakVoice.h"
#include "app/tovik-content/voice/FliteVoice.h"
#include "tools/voice-intelligibility/FestivalVoice.h"
#include "tools/voice-intelligibility/VocabularyPhrases.h"
#include "tools/voice-intelligibility/WordRecognizer.h"

namespace {

using tovik::content::SpeechVoice;
using namespace tovik::voice_intelligibility;

// Every candidate speaks at the same slightly slow pace, the one the app uses for children.
constexpr int kWordsPerMinute = 150;
// Stretch is the inverse of speed: 175 / 150 is about 1.17, so sounds last about 17 percent longer
// than at 175 words per minute.
constexpr float kDurationStretch = 175.0f / kWordsPerMinute;

// Opens all candidates or none, so that the printed comparison is complete. An empty list tells
// the caller that a voice failed, with the reason in error.
std::vector<std::unique_ptr<SpeechVoice>> CandidateVoices(const std::vector<std::string>& phrases,
                                                          std::string& error) {
    std::vector<std::unique_ptr<SpeechVoice>> voices;
    for (const char* variant : {"en-us+f2", "en-us+f3", "en-us+f4", "en-us+f5"}) {
        voices.push_back(tovik::content::EspeakVoice::Open({variant, kWordsPerMinute}, error));
    }
    voices.push_back(tovik::content::FliteVoice::Open(kDurationStretch, error));
    // Festival gets the phrases now because it synthesizes them all while opening. Measure must
    // ask for the very same strings.
    voices.push_back(FestivalVoice::Open(phrases, kDurationStretch, error));
    // Failed voices were pushed as null pointers, and one of them is enough to drop the whole
    // list.
    if (std::ranges::any_of(voices, [](const auto& voice) { return voice == nullptr; })) {
        voices.clear();
    }
    return voices;
}

// The phrases the recognizer can be asked for; the others are counted out.
std::vector<std::string> KnownPhrases(const WordRecognizer& recognizer,
                                      const std::vector<std::string>& phrases) {
    std::vector<std::string> known;
    std::ranges::copy_if(phrases, std::back_inserter(known),
                         [&](const std::string& phrase) { return recognizer.Knows(phrase); });
    // With 100 phrases of which 97 are known, this reports 97 words and 3 left out. The
    // percentages below are taken over the known ones only.
    std::cout << known.size() << " vocabulary words (" << phrases.size() - known.size()
              << " left out: not in the recognizer's dictionary)\n";
    return known;
}

// Speaks each phrase, has it recognized and prints one row for the voice. The recognizer must
// already be listening for these phrases. A phrase the voice cannot speak ends the measurement
// without a row.
bool Measure(SpeechVoice& voice, WordRecognizer& recognizer,
             const std::vector<std::string>& phrases, std::string& error) {
    std::size_t heard = 0;
    for (const std::string& phrase : phrases) {
        const auto clip = voice.Speak(phrase, error);
        if (!clip) {
            return false;
        }
        // Plain string equality is enough because the grammar was built from these same lower-case
        // phrases. An empty answer counts as a miss.
        heard += recognizer.Recognise(*clip) == phrase ? 1 : 0;
    }
    // For 45 heard out of 50 the row starts with "  90.0 %  45/50". The width of six applies to
    // the percentage alone and lines the rows up.
    std::cout << std::fixed << std::setprecision(1) << std::setw(6)
              << 100.0 * static_cast<double>(heard) / static_cast<double>(phrases.size()) << " %  "
              << heard << "/" << phrases.size() << "  " << voice.Identity() << '\n';
    return true;
}

int Fail(const std::string& error) {
    std::cerr << "voice-intelligibility: " << error << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The first argument, when given, replaces the content folder built into the program.
    const std::filesystem::path contentDir = argc > 1 ? argv[1] : TOVIK_CONTENT_DIR;
    std::string error;
    const auto recognizer = WordRecognizer::Open(POCKETSPHINX_MODEL_DIR, error);
    if (!recognizer) {
        return Fail(error);
    }
    // Unknown words are dropped before the grammar is made, since pocketsphinx has no
    // pronunciation to match them with.
    const std::vector<std::string> phrases =
        KnownPhrases(*recognizer, VocabularyPhrases(contentDir));
    // The set removes duplicates from the grammar, while the list keeps them, so a phrase that
    // occurs twice is spoken and counted twice.
    if (!recognizer->ListenFor(std::set<std::string>(phrases.begin(), phrases.end()), error)) {
        return Fail(error);
    }
    const auto voices = CandidateVoices(phrases, error);
    if (voices.empty()) {
        return Fail(error);
    }
    // Rows appear as each voice finishes, so those already printed remain when a later voice fails
    // and the exit status is 1.
    for (const auto& voice : voices) {
        if (!Measure(*voice, *recognizer, phrases, error)) {
            return Fail(error);
        }
    }
    return 0;
}
