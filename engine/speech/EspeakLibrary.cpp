/*
 * Starts espeak-ng, selects a voice and rate, and turns text into samples or phonemes. Synthesis
 * is synchronous: espeak_Synth calls back into this code while it runs, and the callback appends
 * to the caller's vector, which travels along as user data. Select has to succeed first, because
 * the other two calls use whatever voice is set.
 */
#include "engine/speech/EspeakLibrary.h"

#include <espeak-ng/speak_lib.h>

namespace engine::speech {
namespace {

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    // espeak-ng passes null samples to signal the end of the synthesis, which adds nothing.
    if (samples != nullptr && count > 0) {
        auto* collected = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i) {
            // Scales 16-bit samples to the range from -1 to just under 1: -32768 becomes -1 and
            // 16384 becomes 0.5.
            collected->push_back(static_cast<float>(samples[i]) / 32768.0f);
        }
    }
    return 0;  // go on synthesizing
}

// An unknown variant is dropped silently; the voice then in use names its variant only when
// one was found.
bool VariantApplied(std::string_view requested) {
    const auto plus = requested.find('+');
    if (plus == std::string_view::npos) {
        return true;
    }
    const espeak_VOICE* current = espeak_GetCurrentVoice();
    // A missing voice or identifier becomes an empty view, which cannot end in a suffix that holds
    // at least the plus, so it counts as not applied. For "es+f5" the ending looked for is "+f5".
    const std::string_view identifier =
        current != nullptr && current->identifier != nullptr ? current->identifier : "";
    return identifier.ends_with(requested.substr(plus));
}

}  // namespace

EspeakLibrary& EspeakLibrary::Instance() {
    // The language runs this initialization once even if several threads arrive together; Turn()
    // could not guard it, being part of the object.
    static EspeakLibrary library;
    return library;
}

// With espeakINITIALIZE_DONT_EXIT, missing data does not end the process; the rate is then not
// positive, and Select reports it.
EspeakLibrary::EspeakLibrary()
    : sampleRate_(
          espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT)) {
    espeak_SetSynthCallback(&CollectSamples);
}

EspeakLibrary::~EspeakLibrary() {
    if (sampleRate_ > 0) {
        espeak_Terminate();
    }
}

bool EspeakLibrary::Select(const std::string& voice, int wordsPerMinute, std::string& error) {
    if (sampleRate_ <= 0) {
        error = "espeak-ng did not start (is espeak-ng-data installed?)";
        return false;
    }
    if (selected_ && selected_->voice == voice && selected_->wordsPerMinute == wordsPerMinute) {
        return true;
    }
    // Forgotten before anything changes, so a failure halfway cannot leave a remembered voice that
    // is no longer the one set. The next call then sets everything again.
    selected_.reset();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        error = "espeak-ng has no voice \"" + voice + "\"";
        return false;
    }
    if (!VariantApplied(voice)) {
        error = "espeak-ng has no variant \"" + voice + "\"";
        return false;
    }
    if (espeak_SetParameter(espeakRATE, wordsPerMinute, 0) != EE_OK) {
        error =
            "espeak-ng refused the rate of " + std::to_string(wordsPerMinute) + " words a minute";
        return false;
    }
    selected_ = Selection{voice, wordsPerMinute};
    return true;
}

bool EspeakLibrary::Synthesize(std::string_view text, std::vector<float>& samples) {
    // A string_view need not end in a null character, so a copy supplies one; the size passed
    // below counts it.
    const std::string terminated(text);
    return espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                        espeakCHARS_UTF8, nullptr, &samples) == EE_OK;
}

std::string EspeakLibrary::Phonemes(std::string_view text) {
    const std::string terminated(text);
    // Points into the copy, which therefore has to live as long as the loop.
    const void* rest = terminated.c_str();
    std::string phonemes;
    // Each call gives one clause and moves `rest` on, to null after the last.
    while (rest != nullptr) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (clause == nullptr) {
            break;
        }
        if (!phonemes.empty()) {
            phonemes += ' ';
        }
        phonemes += clause;
    }
    return phonemes;
}

}  // namespace engine::speech
