/*
 * Steps a HeadlessAudioOutput by hand and checks how far it moves the Mixer and which samples it
 * still holds afterwards. Each test builds the output on a mixer, calls Advance with a time in
 * seconds, then compares frame counts or the interleaved stereo that Heard returns. Time comes
 * from the Advance calls alone, so the expected numbers are exact.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/tests/TestSignals.h"

namespace engine::audio {
namespace {

constexpr int kRate = Mixer::kOutputRate;

struct StepCase {
    double stepSeconds;
    int steps;
    std::uint64_t expectedFrames;
};

class FrameStepTest : public ::testing::TestWithParam<StepCase> {};

// A step of 1/7 s is 6857.14 frames, so the fraction must carry into the next step: dropping it
// would give 7 * 6857 = 47999. Negative steps leave both counters at 0.
TEST_P(FrameStepTest, FrameStepsAddUpToExactFrameCounts) {
    const StepCase& row = GetParam();
    Mixer mixer;
    HeadlessAudioOutput output(mixer);
    for (int i = 0; i < row.steps; ++i) {
        output.Advance(row.stepSeconds);
    }
    EXPECT_EQ(output.FrameIndex(), row.expectedFrames);
    EXPECT_EQ(mixer.Position(), row.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Steps, FrameStepTest,
                         ::testing::Values(StepCase{1.0 / 60.0, 60, 48000},
                                           StepCase{static_cast<float>(1.0 / 60.0), 60, 48000},
                                           StepCase{1.0 / 144.0, 144, 48000},
                                           StepCase{1.0 / 7.0, 7, 48000},
                                           StepCase{0.001, 1000, 48000},
                                           StepCase{1.0 / 30.0, 90, 144000},
                                           StepCase{-1.0, 10, 0}));

TEST(HeadlessAudioOutputTest, WhatWasHeardIsKeptAtItsPlaceInTime) {
    Mixer mixer;
    HeadlessAudioOutput output(mixer, 0.1);
    AudioChannel& channel = mixer.CreateChannel();
    channel.SetClip(AudioClip::FromSamples("click", testing::Constant(0.5f, 1, kRate)));
    // The one-frame click starts at frame 45600. After one second the last 0.1 s begins at frame
    // 43200, which puts the click 2400 frames, or 0.05 s, into it.
    channel.PlayDelayed(0.95);
    for (int i = 0; i < 60; ++i) {
        output.Advance(1.0 / 60.0);
    }

    EXPECT_LT(output.Heard(1.0).size(), 1.0 * kRate * 2) << "older output is let go";
    const std::span<const float> heard = output.Heard(0.1);
    ASSERT_EQ(heard.size(), 0.1 * kRate * 2);
    const auto click = std::find(heard.begin(), heard.end(), 0.5f);
    // Samples are interleaved left and right, so an index is halved to give a frame.
    EXPECT_EQ((click - heard.begin()) / 2, 0.05 * kRate);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 0.5f), 2) << "one frame, both sides";
}

}  // namespace
}  // namespace engine::audio
