/*
 * Picks the voice for a language, speaks the text with it, trims the silence and hands the samples
 * over as a SampleBuffer. The voices are opened once and kept for later calls.
 */
#include "app/tovik-content/voice/SpokenText.h"

#include <utility>

#include "app/tovik-content/SilenceTrim.h"

namespace tovik::content {

std::optional<engine::audio::SampleBuffer> SpokenText::Speak(const std::string& text,
                                                             const std::string& language,
                                                             std::string& error) {
    // Checked first because the choice below gives everything but "Spanish" to the English voice.
    if (language != "English" && language != "Spanish") {
        error = "no voice speaks " + language;
        return std::nullopt;
    }
    if (!voices_) {
        // A failed opening leaves voices_ empty, so the next call tries again.
        voices_ = OpenLanguageVoices(error);
        if (!voices_) {
            return std::nullopt;
        }
    }
    SpeechVoice& voice = language == "Spanish" ? *voices_->spanish : *voices_->english;
    auto clip = voice.Speak(text, error);
    if (!clip) {
        return std::nullopt;
    }
    MonoClip trimmed = TrimSilence(std::move(*clip));
    return engine::audio::SampleBuffer{1, trimmed.sampleRate, std::move(trimmed.samples)};
}

}  // namespace tovik::content
