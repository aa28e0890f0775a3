/*
 * Turns a span of seconds into whole engine steps of one fixed length, rounding up, and runs them
 * back to back.
 */
#include "engine/backend/headless/HeadlessLoop.h"

#include <cmath>

namespace engine::headless {

void HeadlessLoop::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void HeadlessLoop::StepSeconds(double seconds) {
    // Without the 1e-6, a quotient like 30.0000001, left by float rounding, would cost a 31st
    // frame.
    StepFrames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-6)));
}

bool HeadlessLoop::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const int maxFrames = static_cast<int>(std::ceil(maxSeconds / frameTime_ - 1e-6));
    for (int frame = 0; frame < maxFrames; ++frame) {
        Step();
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::headless
