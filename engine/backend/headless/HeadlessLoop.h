#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace engine::headless {

// The frame loop without a window or an audio device: every frame lasts exactly the same
// time, so a run is repeatable and tests can say "until this happens, at most N seconds".
class HeadlessLoop {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessLoop(Engine& engine, float frameTime = kDefaultFrameTime)
        : engine_(engine), frameTime_(frameTime) {}

    float FrameTime() const { return frameTime_; }

    void Step() { engine_.Step(frameTime_); }
    void StepFrames(int count);
    // Frames until `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Steps until `condition` holds, checked after each frame; false when `maxSeconds` of
    // unscaled time went by first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    Engine& engine_;
    float frameTime_;
};

}  // namespace engine::headless
