#include "src/speech/MicrophoneLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tovik::microphone_level {
namespace {

constexpr std::size_t kWindow = 128;

// A quiet clip with one sample of `peak` at `at`.
std::vector<float> ClipWithPeak(std::size_t frames, std::size_t at, float peak) {
    std::vector<float> clip(frames, 0.001f);
    clip[at] = peak;
    return clip;
}

TEST(MicrophoneLevelTest, PeakPowerLooksAtTheWindowThatEndsOneSampleBeforeTheWritePosition) {
    // The window of position p is [p - 129, p - 2]: the sample just written is not in it.
    struct Case {
        const char* what;
        std::size_t peakAt;
        std::size_t position;
        float expected;
    };
    const Case cases[] = {
        {"the oldest sample of the window", 1000 - 129, 1000, 0.25f},
        {"the newest sample of the window", 1000 - 2, 1000, 0.25f},
        {"the sample before the window", 1000 - 130, 1000, 0.000001f},
        {"the last sample written", 1000 - 1, 1000, 0.000001f},
        {"not yet written", 1000, 1000, 0.000001f},
        {"a capture with just enough written", 0, kWindow + 1, 0.25f},
        {"a capture one short of a window", 0, kWindow, 0},
        {"a capture that wrote nothing (or ended)", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<float> clip = ClipWithPeak(4000, c.peakAt, -0.5f);
        EXPECT_FLOAT_EQ(PeakPower(clip, c.position, kWindow), c.expected) << c.what;
    }
}

TEST(MicrophoneLevelTest, TheShownLevelIsTwentyLogTenOfThePeakPowerUpTheScale) {
    EXPECT_EQ(ShownLevel(0), -std::numeric_limits<float>::infinity()) << "silence";
    EXPECT_FLOAT_EQ(ShownLevel(1), MAX_DECIBELS) << "full scale";
    // The room is too loud above 0.6 of the scale, 78: a peak of just over 0.05 of full scale
    // (0.05 itself is 77.96).
    struct Case {
        float peak;
        bool tooLoud;
    };
    for (const Case c : {Case{0.049f, false}, Case{0.05f, false}, Case{0.0502f, true},
                         Case{-0.0502f, true}, Case{0.5f, true}}) {
        const std::vector<float> clip = ClipWithPeak(1000, 500, c.peak);
        EXPECT_EQ(ShownLevel(PeakPower(clip, 600, kWindow)) / MAX_DECIBELS > 0.6f, c.tooLoud)
            << "peak " << c.peak;
    }
    EXPECT_NEAR(ShownLevel(0.05f * 0.05f), 77.9588f, 1e-3);
}

TEST(MicrophoneLevelTest, BarKLightsWhenKOverTheBarCountIsBelowTheLevelOverTheScale) {
    struct Case {
        float level;
        int bars;
        int lit;
    };
    const Case cases[] = {
        {-std::numeric_limits<float>::infinity(), 10, 0},
        {0, 10, 0},
        {13, 10, 0},  // bar 1 needs a level above 13
        {13.01f, 10, 1},
        {65, 10, 4},  // half the scale: bar 5 needs more
        {65.01f, 10, 5},
        {130, 10, 9},  // bar 10 would need more than the top of the scale
        {200, 10, 10},
        {78, 10, 5},
        {100, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LitBars(c.level, c.bars), c.lit) << "level " << c.level << ", " << c.bars;
    }
}

}  // namespace
}  // namespace tovik::microphone_level
