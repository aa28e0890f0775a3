#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/SampleBuffer.h"

namespace engine::audio {

// Microphones without hardware: what a test says to a device (a WAV file's samples, or
// generated ones) arrives at the real rate as the frame loop advances, silence in between.
class HeadlessMicrophone final : public Microphone {
public:
    explicit HeadlessMicrophone(std::vector<std::string> devices = {"Headless microphone"});

    std::vector<std::string> Devices() const override { return devices_; }

    // `sound` reaches the recording on `device` (named as it was started) once whatever was
    // said to it before has; sound said to a device that is not recording goes unheard.
    void Say(const std::string& device, const SampleBuffer& sound);

protected:
    std::unique_ptr<CaptureSource> OpenSource(const std::string& device, int sampleRate) override;

private:
    std::vector<std::string> devices_;
};

}  // namespace engine::audio
