#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SdlAudioSubsystem.h"

namespace engine::audio {

// An SDL playback or capture device used through SDL's queue instead of a callback, so that
// all audio work stays on the thread of the frame loop. Samples are float at the rate and
// channel count asked for; SDL converts to whatever the hardware takes.
class SdlAudioDevice {
public:
    // `name` "" is the system's default device. nullptr, with the reason logged, when the
    // device does not open.
    static std::unique_ptr<SdlAudioDevice> Open(const std::string& name, bool capture,
                                                int sampleRate, int channels);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Playback: frames still waiting to be played. Capture: frames waiting to be read.
    std::size_t QueuedFrames() const;
    void Queue(std::span<const float> interleaved);
    // Appends every frame captured since the last call.
    void DequeueInto(std::vector<float>& out);

private:
    explicit SdlAudioDevice(int channels) : channels_(channels) {}

    SdlAudioSubsystem subsystem_;
    int channels_;
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace engine::audio
