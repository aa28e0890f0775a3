#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tovik-content/voice/SpeechVoice.h"

namespace tovik::voice_intelligibility {

// Festival's HTS voice cmu_us_slt_arctic_hts. Festival's speech tools define symbols of the
// same names as libflite's, so the two cannot share a process: this voice runs Festival once,
// as its own program, for every phrase it will be asked for, and then answers from those clips.
class FestivalVoice : public content::SpeechVoice {
public:
    // `durationStretch` above 1 speaks more slowly. Null, with `error` set, when Festival
    // fails.
    static std::unique_ptr<FestivalVoice> Open(const std::vector<std::string>& phrases,
                                               float durationStretch, std::string& error);

    std::string Identity() const override;
    std::optional<content::MonoClip> Speak(std::string_view text, std::string& error) override;

private:
    FestivalVoice(std::map<std::string, content::MonoClip, std::less<>> clips,
                  float durationStretch)
        : clips_(std::move(clips)), durationStretch_(durationStretch) {}

    std::map<std::string, content::MonoClip, std::less<>> clips_;
    float durationStretch_;
};

}  // namespace tovik::voice_intelligibility
