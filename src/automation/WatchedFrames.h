#pragma once

#include <string>

#include "src/automation/Target.h"

namespace tovik::automation {

enum class Clock { Game, Unscaled };

// Runs the app's frames while watching one of its clocks, so that a loop waiting on that clock
// cannot spin forever once it stands still, as the game clock does while the game is paused.
class WatchedFrames {
public:
    static constexpr int kStillFrameLimit = 600;

    WatchedFrames(Target& app, Clock clock);

    // Seconds on the watched clock since this began.
    double Elapsed() const;
    // Whether `seconds` have passed, allowing for the rounding of summed frame times.
    bool Reached(double seconds) const;

    // Runs one frame; false when the clock has now stood still for kStillFrameLimit frames in a
    // row.
    bool Step();
    // Why Step() said false.
    std::string StillReason() const;

private:
    double Now() const;

    Target& app_;
    Clock clock_;
    double start_;
    double last_;
    int stillFrames_ = 0;
};

}  // namespace tovik::automation
