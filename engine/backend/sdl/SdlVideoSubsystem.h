#pragma once

namespace engine::sdl {

// Holds SDL's video subsystem, and with it the event queue, open for as long as it lives. SDL
// counts these, so every user holds its own and the last one to go shuts video down. The driver
// is SDL's choice unless SDL_VIDEODRIVER names one ("offscreen" draws without a display).
class SdlVideoSubsystem {
public:
    SdlVideoSubsystem();
    ~SdlVideoSubsystem();
    SdlVideoSubsystem(const SdlVideoSubsystem&) = delete;
    SdlVideoSubsystem& operator=(const SdlVideoSubsystem&) = delete;

    // False, with the reason logged, when no video driver could start.
    bool Ready() const { return ready_; }

private:
    bool ready_;
};

}  // namespace engine::sdl
