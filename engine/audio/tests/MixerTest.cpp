/*
 * Plays generated clips through a Mixer and compares the mixed stereo with values worked out by
 * hand. A test sets up one or two channels, starts them, and pulls output through MixFrames;
 * pulling is what moves playback forward, so state such as Time and IsPlaying is checked between
 * pulls. Constant clips show volume and length, while ramps and cosines show which clip position
 * each output frame was read from. Parameter tables cover delays, pitches, sample rates, loops and
 * sums.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/tests/TestSignals.h"

namespace engine::audio {
namespace {

constexpr int kRate = Mixer::kOutputRate;
// Blocks of an odd size, so that starts and ends fall inside blocks as well as on their edges.
constexpr std::size_t kBlockFrames = 333;

std::shared_ptr<AudioClip> ClipOf(SampleBuffer samples) {
    return AudioClip::FromSamples("test", std::move(samples));
}

// Mixes in blocks of 333 frames with a shorter last one, so 1000 frames become 333, 333, 333 and
// 1. The mixer keeps its position, so a second call continues where the first stopped. Zero frames
// makes no Mix call and returns an empty vector.
std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * Mixer::kOutputChannels);
    for (std::size_t first = 0; first < frames; first += kBlockFrames) {
        const std::size_t count = std::min(kBlockFrames, frames - first);
        mixer.Mix(std::span<float>(out).subspan(first * 2, count * 2));
    }
    return out;
}

// Returns the frame in which either side is first non-zero. If everything is silent the search
// ends at the end and the result is the total frame count, one past the last valid frame.
std::size_t FirstSoundingFrame(const std::vector<float>& stereo) {
    const auto sounding =
        std::find_if(stereo.begin(), stereo.end(), [](float s) { return s != 0; });
    return static_cast<std::size_t>(sounding - stereo.begin()) / 2;
}

class MixerTest : public ::testing::Test {
protected:
    Mixer mixer;
    // Declared after `mixer`, which has to exist before it can create the channel. SumTest creates
    // another channel and goes on using this reference, so adding channels must not move existing
    // ones.
    AudioChannel& channel = mixer.CreateChannel();
};

struct DelayCase {
    std::size_t framesBefore;
    double delaySeconds;
    // Frames between the PlayDelayed call and the first sample, not counted from the mixer's
    // start.
    std::size_t expectedOffset;
};

class DelayedStartTest : public MixerTest, public ::testing::WithParamInterface<DelayCase> {};

// Delays round to the nearest frame: 0.4 of a frame starts at once, 0.6 waits one frame, and a
// negative delay counts as none. The delay of kBlockFrames puts the start on the first frame of
// the second block, while 12000 = 36 * 333 + 12 starts inside a block.
TEST_P(DelayedStartTest, TheFirstSampleLandsOnTheFrameTheDelayNames) {
    const DelayCase& row = GetParam();
    const SampleBuffer ramp = testing::Ramp(100, kRate);
    channel.SetClip(ClipOf(ramp));
    MixFrames(mixer, row.framesBefore);

    channel.PlayDelayed(row.delaySeconds);
    EXPECT_TRUE(channel.IsPlaying()) << "playing from the call on, delay included";
    // The clip's own time stands still during the delay.
    EXPECT_EQ(channel.Time(), 0.0);

    const std::vector<float> out = MixFrames(mixer, row.expectedOffset + 10);
    ASSERT_EQ(FirstSoundingFrame(out), row.expectedOffset);
    // The clip has the output's rate and pitch 1, so its samples must come through bit for bit.
    // Adding 2 to the index moves one frame on, staying on the left side.
    EXPECT_EQ(out[row.expectedOffset * 2], ramp.samples[0]);
    EXPECT_EQ(out[row.expectedOffset * 2 + 2], ramp.samples[1]);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedStartTest,
                         ::testing::Values(DelayCase{0, 0.0, 0}, DelayCase{1000, 0.25, 12000},
                                           DelayCase{777, 1.0 / 3.0, 16000},
                                           DelayCase{0, kBlockFrames / double(kRate), kBlockFrames},
                                           DelayCase{5, 0.4 / kRate, 0},
                                           DelayCase{5, 0.6 / kRate, 1}, DelayCase{5, -1.0, 0}));

struct PitchCase {
    int clipRate;
    float pitch;
    // Each clip lasts one second at pitch 1, so this is 48000 / pitch whatever the clip's rate:
    // 44100 Hz at pitch 1.5 plays for 32000 frames.
    std::size_t expectedFrames;
};

class PitchLengthTest : public MixerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchLengthTest, PitchAndClipRateSetHowLongItPlaysButNotTheClipsLength) {
    const PitchCase& row = GetParam();
    const auto clip =
        ClipOf(testing::Constant(0.5f, static_cast<std::size_t>(row.clipRate), row.clipRate));
    channel.SetClip(clip);
    channel.SetPitch(row.pitch);
    channel.Play();

    const std::vector<float> firstHalf = MixFrames(mixer, row.expectedFrames / 2);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_NEAR(channel.Time(), 0.5, 1.0 / row.clipRate) << "Time() counts the clip's seconds";

    // Asks for about twice what is left, so the clip ends within this call and silence follows,
    // which the count below leaves out.
    const std::vector<float> rest = MixFrames(mixer, row.expectedFrames);
    EXPECT_FALSE(channel.IsPlaying());
    const auto sounding =
        std::count_if(firstHalf.begin(), firstHalf.end(), [](float s) { return s != 0; }) +
        std::count_if(rest.begin(), rest.end(), [](float s) { return s != 0; });
    // `sounding` counts samples of both sides, hence the half. One frame of slack allows for an
    // end that falls between two output frames.
    EXPECT_NEAR(static_cast<double>(sounding) / 2, static_cast<double>(row.expectedFrames), 1.0);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(OneSecondClips, PitchLengthTest,
                         ::testing::Values(PitchCase{kRate, 1.0f, 48000},
                                           PitchCase{kRate, 2.0f, 24000},
                                           PitchCase{kRate, 0.5f, 96000},
                                           PitchCase{24000, 1.0f, 48000},
                                           PitchCase{44100, 1.5f, 32000}));

struct ResampleCase {
    int clipRate;
    float pitch;
    // The clip rate times pitch over 48000: 96000 * 0.75 / 48000 = 1.5.
    double clipFramesPerOutputFrame;
};

class ResampleTest : public MixerTest, public ::testing::WithParamInterface<ResampleCase> {};

// A ramp is a straight line, so linear interpolation between its samples lands exactly on it.
TEST_P(ResampleTest, OutputFramesReadTheClipAtRatePitchOverOutputRate) {
    const ResampleCase& row = GetParam();
    constexpr std::size_t kFrames = 1000;
    channel.SetClip(ClipOf(testing::Ramp(kFrames, row.clipRate)));
    channel.SetPitch(row.pitch);
    channel.Play();

    const std::vector<float> out = MixFrames(mixer, 200);
    for (std::size_t frame = 0; frame < 200; ++frame) {
        // At a ratio of 1.5, output frame 3 reads clip position 4.5, halfway between 5/1000 and
        // 6/1000, which gives 0.0055. The largest position reached is 199 * 2 = 398, so the clip's
        // end plays no part.
        const double expected = (frame * row.clipFramesPerOutputFrame + 1) / kFrames;
        ASSERT_NEAR(out[frame * 2], expected, 1e-6) << "frame " << frame;
        ASSERT_EQ(out[frame * 2 + 1], out[frame * 2]) << "a mono clip sounds on both sides";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ResampleTest,
                         ::testing::Values(ResampleCase{kRate, 2.0f, 2.0},
                                           ResampleCase{kRate, 0.5f, 0.5},
                                           ResampleCase{24000, 1.0f, 0.5},
                                           ResampleCase{96000, 0.75f, 1.5}));

class LoopTest : public MixerTest, public ::testing::WithParamInterface<float> {};

// One period of a wave, looped at any pitch, must come out as an unbroken wave.
TEST_P(LoopTest, ALoopWrapsWithoutAGlitch) {
    const float pitch = GetParam();
    constexpr double kHertz = 100.0;
    constexpr std::size_t kPeriod = kRate / 100;
    // A cosine, so that the wrap joins a loud last sample to a loud first one.
    SampleBuffer period{1, kRate, {}};
    for (std::size_t frame = 0; frame < kPeriod; ++frame) {
        period.samples.push_back(
            static_cast<float>(std::cos(2 * std::numbers::pi * frame / kPeriod)));
    }
    channel.SetClip(ClipOf(std::move(period)));
    channel.SetLoop(true);
    channel.SetPitch(pitch);
    channel.Play();

    // Three seconds are about 300 laps at pitch 1. At pitch 0.7 a lap takes 480 / 0.7 = 685.7
    // output frames, so a wrap has to keep the fraction of the read position; resetting to 0 would
    // drift away from the expected wave a little more with each lap.
    const std::vector<float> out = MixFrames(mixer, 3 * kRate);
    EXPECT_TRUE(channel.IsPlaying());
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        const double expected = std::cos(2 * std::numbers::pi * kHertz * pitch * frame / kRate);
        // Between sample 479 and the end of the lap, the interpolation has to blend towards sample
        // 0. Blending towards silence, or holding the last value, would show up as an error at the
        // wrap.
        ASSERT_NEAR(out[frame * 2], expected, 1e-3) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, LoopTest, ::testing::Values(1.0f, 0.7f, 1.9f));

// Stop rewinds as well as silencing: after 100 frames played, the next Play begins with the ramp's
// first sample and not its 101st.
TEST_F(MixerTest, StopSilencesAtOnceAndPlayStartsOver) {
    const SampleBuffer ramp = testing::Ramp(1000, kRate);
    channel.SetClip(ClipOf(ramp));
    channel.Play();
    MixFrames(mixer, 100);

    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(channel.Time(), 0.0);
    const std::vector<float> afterStop = MixFrames(mixer, 100);
    EXPECT_TRUE(std::all_of(afterStop.begin(), afterStop.end(), [](float s) { return s == 0; }));

    channel.Play();
    EXPECT_EQ(MixFrames(mixer, 1)[0], ramp.samples[0]);
}

struct SumCase {
    float valueA;
    float volumeA;
    float valueB;
    float volumeB;
    float expected;
};

class SumTest : public MixerTest, public ::testing::WithParamInterface<SumCase> {};

// Volumes act as if limited to 0 to 1: 2.0 leaves 0.5 at 0.5, and -1.0 mutes and does not invert.
// The limit on the sum comes last, so 0.8 + 0.8 = 1.6 becomes 1.0, and the negative pair becomes
// -1.0.
TEST_P(SumTest, ChannelsAreScaledByVolumeSummedAndClipped) {
    const SumCase& row = GetParam();
    AudioChannel& other = mixer.CreateChannel();
    channel.SetClip(ClipOf(testing::Constant(row.valueA, 100, kRate)));
    other.SetClip(ClipOf(testing::Constant(row.valueB, 100, kRate)));
    channel.SetVolume(row.volumeA);
    other.SetVolume(row.volumeB);
    channel.Play();
    other.Play();

    const std::vector<float> out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], row.expected);
    // Index 19 is the right side of the tenth and last frame.
    EXPECT_FLOAT_EQ(out[19], row.expected);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SumTest,
                         ::testing::Values(SumCase{0.5f, 1.0f, 0.25f, 1.0f, 0.75f},
                                           SumCase{0.5f, 0.5f, 0.0f, 1.0f, 0.25f},
                                           SumCase{0.8f, 1.0f, 0.8f, 1.0f, 1.0f},
                                           SumCase{-0.8f, 1.0f, -0.8f, 1.0f, -1.0f},
                                           SumCase{0.5f, 2.0f, 0.0f, 1.0f, 0.5f},
                                           SumCase{0.5f, -1.0f, 0.3f, 1.0f, 0.3f}));

TEST_F(MixerTest, AStereoClipKeepsItsSides) {
    channel.SetClip(ClipOf(SampleBuffer{2, kRate, {0.25f, -0.5f, 0.25f, -0.5f}}));
    channel.Play();

    const std::vector<float> out = MixFrames(mixer, 2);
    // The clip ends exactly where the output does, so the last frame must come out whole, not
    // faded towards the silence after it.
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
}

TEST_F(MixerTest, ChannelsThatCannotSoundStaySilent) {
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying()) << "no clip";

    channel.SetClip(ClipOf(SampleBuffer{1, kRate, {}}));
    channel.SetLoop(true);
    // Looping over zero frames could go on forever without producing any output. The delay of 10
    // frames makes the start, and with it the end, happen inside the mixing of the next 20.
    channel.PlayDelayed(10.0 / kRate);
    MixFrames(mixer, 20);
    EXPECT_FALSE(channel.IsPlaying()) << "an empty clip ends as soon as it starts";

    channel.SetClip(ClipOf(testing::Constant(0.5f, 100, kRate)));
    channel.Play();
    // The channel is playing and the new clip has the same content, yet setting it still stops
    // playback.
    channel.SetClip(ClipOf(testing::Constant(0.5f, 100, kRate)));
    EXPECT_FALSE(channel.IsPlaying()) << "a new clip stops the channel";

    channel.Play();
    // Destroyed while playing: the mixer must drop it from the output at once. `channel` must not
    // be used from here on.
    mixer.DestroyChannel(channel);
    const std::vector<float> out = MixFrames(mixer, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
}

}  // namespace
}  // namespace engine::audio
