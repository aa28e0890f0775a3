/*
 * Speaks text through the one espeak-ng library of the process. Open proves that the settings can
 * be selected and notes the sample rate; Speak selects them again before it synthesizes. Both hold
 * the library's turn throughout, so no other holder can change the voice between selection and
 * synthesis.
 */
#include "app/tovik-content/voice/EspeakVoice.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/speech/EspeakLibrary.h"

namespace tovik::content {

std::unique_ptr<EspeakVoice> EspeakVoice::Open(EspeakSettings settings, std::string& error) {
    auto& library = engine::speech::EspeakLibrary::Instance();
    const std::lock_guard turn(library.Turn());
    if (!library.Select(settings.voice, settings.wordsPerMinute, error)) {
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(std::move(settings), library.SampleRate()));
}

EspeakVoice::EspeakVoice(EspeakSettings settings, int sampleRate)
    : settings_(std::move(settings)), sampleRate_(sampleRate) {}

std::string EspeakVoice::Identity() const {
    // espeak_Info gives the library's version, so another espeak-ng release yields another
    // identity.
    return std::string("espeak-ng ") + espeak_Info(nullptr) + " " + settings_.voice + " " +
           std::to_string(settings_.wordsPerMinute) + "wpm";
}

std::optional<MonoClip> EspeakVoice::Speak(std::string_view text, std::string& error) {
    auto& library = engine::speech::EspeakLibrary::Instance();
    const std::lock_guard turn(library.Turn());
    if (!library.Select(settings_.voice, settings_.wordsPerMinute, error)) {
        return std::nullopt;
    }
    MonoClip clip{{}, sampleRate_};
    if (!library.Synthesize(text, clip.samples)) {
        error = "espeak-ng could not say \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    return clip;
}

}  // namespace tovik::content
