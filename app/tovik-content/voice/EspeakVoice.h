#pragma once

#include <memory>
#include <string>

#include "app/tovik-content/voice/SpeechVoice.h"

namespace tovik::content {

struct EspeakSettings {
    std::string voice;   // a language with an optional variant: "es+f3"
    int wordsPerMinute;  // espeak-ng speaks 175 by default
};

// espeak-ng through its library. The library holds one voice at a time for the whole process,
// so every EspeakVoice selects its own before it speaks, and all of them speak in turn.
class EspeakVoice : public SpeechVoice {
public:
    // Null, with `error` set, when espeak-ng cannot start or does not know the voice or its
    // variant: it would otherwise fall back to the plain voice without a word.
    static std::unique_ptr<EspeakVoice> Open(EspeakSettings settings, std::string& error);

    std::string Identity() const override;
    std::optional<MonoClip> Speak(std::string_view text, std::string& error) override;

private:
    EspeakVoice(EspeakSettings settings, int sampleRate);

    EspeakSettings settings_;
    int sampleRate_;
};

}  // namespace tovik::content
