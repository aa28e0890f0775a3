#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// A sound to play: samples in memory, or a file that is decoded on the first use of its samples
// so that a catalogue of hundreds of sounds costs nothing until one is heard.
class AudioClip {
    struct Private {
        explicit Private() = default;
    };

public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, SampleBuffer samples);
    // Until it is decoded the clip's length is `knownSeconds`, as the content catalogue states
    // it. A file that does not decode becomes that much silence and one line in the log, so a
    // broken sound never stalls what waits for its end.
    static std::shared_ptr<AudioClip> FromFile(std::filesystem::path path, double knownSeconds);

    AudioClip(Private, std::string name, std::filesystem::path source, double knownSeconds,
              std::optional<SampleBuffer> samples);

    const std::string& Name() const { return name_; }
    // Seconds at the clip's own rate, whatever the pitch it is played at.
    double Length() const { return samples_ ? samples_->Seconds() : knownSeconds_; }
    bool IsDecoded() const { return samples_.has_value(); }

    // Decodes a file clip the first time.
    const SampleBuffer& Samples();

    // Overwrites whole frames from `firstFrame` on; they must lie inside the clip. This is how
    // a recording fills its clip.
    void WriteFrames(std::size_t firstFrame, std::span<const float> interleaved);

private:
    void Decode();

    std::string name_;
    std::filesystem::path source_;
    double knownSeconds_;
    std::optional<SampleBuffer> samples_;
};

}  // namespace engine::audio
