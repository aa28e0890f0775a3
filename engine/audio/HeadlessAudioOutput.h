#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/FrameCarry.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

// No device: each Advance mixes exactly the time it is given and keeps the most recent output
// so that a test can listen to what was played.
class HeadlessAudioOutput final : public AudioOutput {
public:
    explicit HeadlessAudioOutput(Mixer& mixer, double keptSeconds = 10.0);

    void Advance(double unscaledSeconds) override;

    // Output frames produced so far: the clock that audio keeps.
    std::uint64_t FrameIndex() const { return frameIndex_; }

    // The last `seconds` of output (interleaved stereo), or all that is kept if less; valid
    // until the next Advance.
    std::span<const float> Heard(double seconds) const;

private:
    Mixer& mixer_;
    FrameCarry carry_{Mixer::kOutputRate};
    std::size_t keptSamples_;
    std::vector<float> history_;
    std::uint64_t frameIndex_ = 0;
};

}  // namespace engine::audio
