/*
 * Speaks text with flite's slt voice and converts its 16-bit samples to floats. Open loads the
 * voice once for the process, and every FliteVoice shares that pointer, keeping only its own
 * stretch. One mutex covers loading and speaking, since each Speak writes its stretch into the
 * shared voice first.
 */
#include "app/tovik-content/voice/FliteVoice.h"

#include <flite/flite.h>
#include <flite/flite_version.h>

#include <mutex>

// Each voice library registers its voice under this name; flite ships no header for it.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace tovik::content {

namespace {
std::mutex& Turn() {
    static std::mutex turn;
    return turn;
}
}  // namespace

std::unique_ptr<FliteVoice> FliteVoice::Open(float durationStretch, std::string& error) {
    const std::lock_guard turn(Turn());
    static const bool started = flite_init() == 0;
    // Both statics are set on the first call only, so a failed load is remembered and later calls
    // report the same error.
    static cst_voice* const slt = started ? register_cmu_us_slt(nullptr) : nullptr;
    if (slt == nullptr) {
        error = "flite could not load its cmu_us_slt voice";
        return nullptr;
    }
    return std::unique_ptr<FliteVoice>(new FliteVoice(slt, durationStretch));
}

FliteVoice::FliteVoice(cst_voice_struct* voice, float durationStretch)
    : voice_(voice), durationStretch_(durationStretch) {}

std::string FliteVoice::Identity() const {
    return std::string("flite ") + FLITE_PROJECT_VERSION + " cmu_us_slt stretch " +
           std::to_string(durationStretch_);
}

std::optional<MonoClip> FliteVoice::Speak(std::string_view text, std::string& error) {
    const std::lock_guard turn(Turn());
    // Another FliteVoice may have stretched the voice differently.
    feat_set_float(voice_->features, "duration_stretch", durationStretch_);
    // flite reads a C string, and a string_view need not end in a null character.
    const std::string terminated(text);
    cst_wave* wave = flite_text_to_wave(terminated.c_str(), voice_);
    if (wave == nullptr) {
        error = "flite could not say \"" + terminated + "\"";
        return std::nullopt;
    }
    MonoClip clip{std::vector<float>(static_cast<std::size_t>(wave->num_samples)),
                  wave->sample_rate};
    for (int i = 0; i < wave->num_samples; ++i) {
        // Maps 16-bit samples to the range from -1 up to just below 1: -32768 becomes -1.0 and
        // 16384 becomes 0.5.
        clip.samples[static_cast<std::size_t>(i)] = wave->samples[i] / 32768.0f;
    }
    // The wave belongs to the caller and is freed only after its samples are copied.
    delete_wave(wave);
    return clip;
}

}  // namespace tovik::content
