#pragma once

#include <optional>
#include <string>

#include "app/tovik-content/voice/LanguageVoices.h"
#include "engine/audio/SampleBuffer.h"

namespace tovik::content {

// Texts spoken the way the content build speaks its clips: the language's voice, with the
// silence around the words trimmed. For tools and tests that need a word the content has no
// clip of; the voices open on the first text.
class SpokenText {
public:
    // `language` is "English" or "Spanish". Nullopt, with `error` set, when the voice is
    // missing or cannot say the text.
    std::optional<engine::audio::SampleBuffer> Speak(const std::string& text,
                                                     const std::string& language,
                                                     std::string& error);

private:
    std::optional<LanguageVoices> voices_;
};

}  // namespace tovik::content
