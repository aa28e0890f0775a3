#include "app/tovik-content/voice/LanguageVoices.h"

#include "app/tovik-content/voice/EspeakVoice.h"
#include "app/tovik-content/voice/FliteVoice.h"

namespace tovik::content {

namespace {
// A little slower than the synthesizers' own 175 words a minute, for small children.
constexpr int kWordsPerMinute = 150;
constexpr float kDurationStretch = 175.0f / kWordsPerMinute;

// English: heard back by a speech recognizer, word by word over the whole vocabulary, flite's
// slt was understood best, ahead of Festival's HTS slt and well ahead of espeak-ng
// (tools/voice-intelligibility). Spanish: espeak-ng is the synthesizer with a Spanish voice
// here; of its female variants, f5 was the best understood in that English comparison.
constexpr const char* kSpanishVoice = "es+f5";
}  // namespace

std::optional<LanguageVoices> OpenLanguageVoices(std::string& error) {
    LanguageVoices voices{FliteVoice::Open(kDurationStretch, error),
                          EspeakVoice::Open({kSpanishVoice, kWordsPerMinute}, error)};
    if (!voices.english || !voices.spanish) {
        return std::nullopt;
    }
    return voices;
}

}  // namespace tovik::content
