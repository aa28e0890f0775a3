#pragma once

#include <cstdint>

namespace engine {

// Frame time, time since start and the time scale. Game time stands still at scale 0 (the
// pause menu); unscaled time always runs, for what must animate while the game is paused.
class GameClock {
public:
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative scales are treated as 0: time never runs backwards.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Starts the next frame, `unscaledDelta` seconds after the previous one.
    void BeginFrame(float unscaledDelta) {
        unscaledDeltaTime_ = unscaledDelta > 0 ? unscaledDelta : 0;
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        unscaledTime_ += unscaledDeltaTime_;
        time_ += deltaTime_;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
