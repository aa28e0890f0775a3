#pragma once

#include <memory>
#include <string>

#include "app/tovik-content/voice/SpeechVoice.h"

struct cst_voice_struct;

namespace tovik::content {

// flite's US English "slt" voice through libflite. Its voice is one per process: every
// FliteVoice speaks in turn.
class FliteVoice : public SpeechVoice {
public:
    // `durationStretch` above 1 speaks more slowly.
    static std::unique_ptr<FliteVoice> Open(float durationStretch, std::string& error);

    std::string Identity() const override;
    std::optional<MonoClip> Speak(std::string_view text, std::string& error) override;

private:
    FliteVoice(cst_voice_struct* voice, float durationStretch);

    cst_voice_struct* voice_;
    float durationStretch_;
};

}  // namespace tovik::content
