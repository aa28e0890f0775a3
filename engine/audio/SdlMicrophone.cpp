/*
 * Lists SDL's capture devices and opens them as mono sources. OpenSource wraps an opened device in
 * an SdlCapture, which owns it and hands over its queued samples on each Collect.
 */
#include "engine/audio/SdlMicrophone.h"

#include <SDL.h>

#include "engine/audio/SdlAudioDevice.h"

namespace engine::audio {
namespace {

constexpr int kMono = 1;

class SdlCapture final : public CaptureSource {
public:
    explicit SdlCapture(std::unique_ptr<SdlAudioDevice> device) : device_(std::move(device)) {}

    // The device keeps its own time: whatever it captured is what arrived.
    void Collect(double, std::vector<float>& out) override { device_->DequeueInto(out); }

private:
    std::unique_ptr<SdlAudioDevice> device_;
};

}  // namespace

std::vector<std::string> SdlMicrophone::Devices() const {
    std::vector<std::string> names;
    if (!subsystem_.Ready()) {
        return names;
    }
    // The 1 asks for capture devices rather than playback ones. SDL may answer -1 when it cannot
    // list them, and the loop then does not run.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        // SDL returns null for a device it cannot name, and such a device is left out.
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::unique_ptr<CaptureSource> SdlMicrophone::OpenSource(const std::string& device,
                                                         int sampleRate) {
    auto opened = SdlAudioDevice::Open(device, true, sampleRate, kMono);
    if (!opened) {
        return nullptr;
    }
    return std::make_unique<SdlCapture>(std::move(opened));
}

}  // namespace engine::audio
