/*
 * Steps the app frame by frame and measures time as the difference between readings of one chosen
 * clock.
 */
#include "src/automation/WatchedFrames.h"

namespace tovik::automation {
namespace {

// Far below one frame, far above the error of a few hours of float frame times summed.
constexpr double kClockTolerance = 1e-6;

}  // namespace

// Now() reads app_ and clock_, so those two members must stay declared before start_, and start_
// before last_.
WatchedFrames::WatchedFrames(Target& app, Clock clock)
    : app_(app), clock_(clock), start_(Now()), last_(start_) {}

double WatchedFrames::Elapsed() const {
    return Now() - start_;
}

bool WatchedFrames::Reached(double seconds) const {
    return Elapsed() + kClockTolerance >= seconds;
}

bool WatchedFrames::Step() {
    app_.StepFrame();
    const double now = Now();
    // The comparison is exact, and a single frame that moves the clock sets the count back to 0.
    // Only an unbroken run of still frames reaches the limit.
    stillFrames_ = now == last_ ? stillFrames_ + 1 : 0;
    last_ = now;
    return stillFrames_ < kStillFrameLimit;
}

std::string WatchedFrames::StillReason() const {
    const std::string frames = std::to_string(kStillFrameLimit) + " frames in a row";
    return clock_ == Clock::Game ? "the game clock stood still for " + frames + " (is it paused?)"
                                 : "the unscaled clock stood still for " + frames;
}

double WatchedFrames::Now() const {
    return clock_ == Clock::Game ? app_.GameTime() : app_.UnscaledTime();
}

}  // namespace tovik::automation
