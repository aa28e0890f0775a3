#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CaptureSource.h"
#include "engine/audio/Recording.h"

namespace engine::audio {

// Records from input devices into clips, each device by its name ("" is the system's default
// device). Samples reach the clip as the frame loop calls Advance, on that loop's thread.
class Microphone {
public:
    virtual ~Microphone() = default;

    virtual std::vector<std::string> Devices() const = 0;

    // A fresh, silent mono clip of `lengthSeconds` at `sampleRate` that `device` records into:
    // once through, after which recording ends, or looping as a ring that overwrites the oldest
    // sound. A recording already running on the device is ended first. nullptr, with the
    // reason logged, for an unknown device, one that does not open, or a clip of no length.
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, double lengthSeconds,
                                     int sampleRate);
    void End(const std::string& device);
    bool IsRecording(const std::string& device) const;
    // The frame of the clip the next sample is written to; 0 when not recording.
    std::size_t Position(const std::string& device) const;

    // Once per frame, with real time.
    void Advance(double unscaledSeconds);

protected:
    // nullptr, with the reason logged, when the device does not open.
    virtual std::unique_ptr<CaptureSource> OpenSource(const std::string& device,
                                                      int sampleRate) = 0;
    // The source recording on `device`, if any.
    CaptureSource* Source(const std::string& device) const;

private:
    struct Session {
        Recording recording;
        std::unique_ptr<CaptureSource> source;
    };

    std::map<std::string, Session> sessions_;
    std::vector<float> arrived_;
};

}  // namespace engine::audio
