#include "app/tovik-content/voice/EspeakVoice.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace tovik::content {

namespace {

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples != nullptr && count > 0) {
        auto* collected = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i) {
            collected->push_back(static_cast<float>(samples[i]) / 32768.0f);
        }
    }
    return 0;  // go on synthesizing
}

// The library is one per process: started on first use, ended with the process.
class EspeakLibrary {
public:
    static EspeakLibrary& Instance() {
        static EspeakLibrary library;
        return library;
    }
    ~EspeakLibrary() {
        if (sampleRate_ > 0) {
            espeak_Terminate();
        }
    }
    EspeakLibrary(const EspeakLibrary&) = delete;
    EspeakLibrary& operator=(const EspeakLibrary&) = delete;

    // 0 or less when espeak-ng did not start.
    int SampleRate() const { return sampleRate_; }

    // Held around every use of the library, which is one per process.
    std::mutex& Turn() { return turn_; }

    bool Select(const EspeakSettings& settings, std::string& error) {
        if (selected_ && selected_->voice == settings.voice &&
            selected_->wordsPerMinute == settings.wordsPerMinute) {
            return true;
        }
        selected_.reset();
        if (espeak_SetVoiceByName(settings.voice.c_str()) != EE_OK) {
            error = "espeak-ng has no voice \"" + settings.voice + "\"";
            return false;
        }
        if (!VariantApplied(settings.voice)) {
            error = "espeak-ng has no variant \"" + settings.voice + "\"";
            return false;
        }
        if (espeak_SetParameter(espeakRATE, settings.wordsPerMinute, 0) != EE_OK) {
            error = "espeak-ng refused the rate of " + std::to_string(settings.wordsPerMinute) +
                    " words a minute";
            return false;
        }
        selected_ = settings;
        return true;
    }

private:
    EspeakLibrary()
        : sampleRate_(
              espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT)) {
        espeak_SetSynthCallback(&CollectSamples);
    }

    // An unknown variant is dropped silently; the voice then in use names its variant only
    // when one was found.
    static bool VariantApplied(std::string_view requested) {
        const auto plus = requested.find('+');
        if (plus == std::string_view::npos) {
            return true;
        }
        const espeak_VOICE* current = espeak_GetCurrentVoice();
        const std::string_view identifier =
            current != nullptr && current->identifier != nullptr ? current->identifier : "";
        return identifier.ends_with(requested.substr(plus));
    }

    std::mutex turn_;
    int sampleRate_;
    std::optional<EspeakSettings> selected_;
};

}  // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::Open(EspeakSettings settings, std::string& error) {
    EspeakLibrary& library = EspeakLibrary::Instance();
    const std::lock_guard turn(library.Turn());
    if (library.SampleRate() <= 0) {
        error = "espeak-ng did not start (is espeak-ng-data installed?)";
        return nullptr;
    }
    if (!library.Select(settings, error)) {
        return nullptr;
    }
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(std::move(settings), library.SampleRate()));
}

EspeakVoice::EspeakVoice(EspeakSettings settings, int sampleRate)
    : settings_(std::move(settings)), sampleRate_(sampleRate) {}

std::string EspeakVoice::Identity() const {
    return std::string("espeak-ng ") + espeak_Info(nullptr) + " " + settings_.voice + " " +
           std::to_string(settings_.wordsPerMinute) + "wpm";
}

std::optional<MonoClip> EspeakVoice::Speak(std::string_view text, std::string& error) {
    EspeakLibrary& library = EspeakLibrary::Instance();
    const std::lock_guard turn(library.Turn());
    if (!library.Select(settings_, error)) {
        return std::nullopt;
    }
    const std::string terminated(text);
    MonoClip clip{{}, sampleRate_};
    const espeak_ERROR result =
        espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &clip.samples);
    if (result != EE_OK) {
        error = "espeak-ng could not say \"" + terminated + "\"";
        return std::nullopt;
    }
    return clip;
}

}  // namespace tovik::content
