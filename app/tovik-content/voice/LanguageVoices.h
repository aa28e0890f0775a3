#pragma once

#include <memory>
#include <string>

#include "app/tovik-content/voice/SpeechVoice.h"

namespace tovik::content {

// The voice that speaks each language of the app.
struct LanguageVoices {
    std::unique_ptr<SpeechVoice> english;
    std::unique_ptr<SpeechVoice> spanish;
};

// Nullopt, with `error` set, when a synthesizer or its voice is missing from the machine.
std::optional<LanguageVoices> OpenLanguageVoices(std::string& error);

}  // namespace tovik::content
