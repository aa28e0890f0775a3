#include "engine/audio/SdlAudioDevice.h"

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// SDL's own buffer between the queue and the hardware: about 11 ms at 48 kHz.
constexpr Uint16 kDeviceBufferFrames = 512;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const std::string& name, bool capture,
                                                     int sampleRate, int channels) {
    // The constructor is private so that no device exists without an open SDL id.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(channels));
    if (!device->subsystem_.Ready()) {
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = nullptr;
    device->id_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), capture ? 1 : 0,
                                      &wanted, nullptr, 0);
    if (device->id_ == 0) {
        Log("audio: the " + std::string(capture ? "capture" : "playback") + " device \"" + name +
            "\" does not open: " + SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);
    }
}

std::size_t SdlAudioDevice::QueuedFrames() const {
    return SDL_GetQueuedAudioSize(id_) / (sizeof(float) * static_cast<std::size_t>(channels_));
}

void SdlAudioDevice::Queue(std::span<const float> interleaved) {
    // Fails only for a closed device or without memory; the next frame's top-up retries.
    SDL_QueueAudio(id_, interleaved.data(), static_cast<Uint32>(interleaved.size_bytes()));
}

void SdlAudioDevice::DequeueInto(std::vector<float>& out) {
    const std::size_t waiting = QueuedFrames() * static_cast<std::size_t>(channels_);
    const std::size_t before = out.size();
    out.resize(before + waiting);
    const Uint32 read =
        SDL_DequeueAudio(id_, out.data() + before, static_cast<Uint32>(waiting * sizeof(float)));
    out.resize(before + read / sizeof(float));
}

}  // namespace engine::audio
