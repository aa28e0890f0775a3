#pragma once

namespace engine::audio {

// Holds SDL's audio subsystem open for as long as it lives. SDL counts these, so every user
// holds its own and the last one to go shuts audio down. The driver is SDL's choice unless
// SDL_AUDIODRIVER names one, which tests and machines without sound hardware must do.
class SdlAudioSubsystem {
public:
    SdlAudioSubsystem();
    ~SdlAudioSubsystem();
    SdlAudioSubsystem(const SdlAudioSubsystem&) = delete;
    SdlAudioSubsystem& operator=(const SdlAudioSubsystem&) = delete;

    // False, with the reason logged, when no audio driver could start.
    bool Ready() const { return ready_; }

private:
    bool ready_;
};

}  // namespace engine::audio
