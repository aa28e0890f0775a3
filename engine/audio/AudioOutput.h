#pragma once

namespace engine::audio {

// Where the mixer's output goes. The frame loop advances it once per frame with real time
// (the clock's unscaled delta): a game's time scale, the pause menu's 0 included, never stops
// the sound.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Advance(double unscaledSeconds) = 0;
};

}  // namespace engine::audio
