/*
 * Runs a HeadlessMicrophone on simulated time and checks what ends up in the clips it records
 * into. Start hands back a clip, Say supplies sound for a device, and Advance moves that sound, or
 * silence, into the clip while Position follows the write point. The tests read the clip's samples
 * directly, so they pin down the exact frame at which sound lands. They also cover looping,
 * resampling, independent devices and refused starts.
 */
#include "engine/audio/HeadlessMicrophone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/audio/WavWriter.h"
#include "engine/audio/tests/TestSignals.h"
#include "engine/core/Log.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::audio {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Rounds to a whole number of 1/60 s steps, so 0.25 s is 15 steps even if the division comes out a
// hair under 15; a plain cast would then lose a step.
void AdvanceFor(Microphone& microphone, double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
        microphone.Advance(kFrame);
    }
}

// An empty span counts as silent, so callers that depend on the length have to check it
// themselves.
bool Silent(std::span<const float> samples) {
    return std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0; });
}

class HeadlessMicrophoneTest : public ::testing::Test {
protected:
    // Two devices, so that a test can show that one is untouched by what happens to the other;
    // `device` names the first.
    HeadlessMicrophone microphone{{"Headless microphone", "Second microphone"}};
    const std::string device = "Headless microphone";
};

TEST_F(HeadlessMicrophoneTest, AWordSaidMidwayIsRecordedWhereItWasSaid) {
    const engine::testing::TempFolder folder;
    const SampleBuffer word = testing::Tone(300, 0.2, 16000);
    ASSERT_TRUE(WriteWav16(folder.Path("word.wav"), word));
    const auto clip = microphone.Start(device, false, 1.0, 16000);
    ASSERT_TRUE(clip);

    AdvanceFor(microphone, 0.25);
    EXPECT_EQ(microphone.Position(device), 4000u);
    // Said after 0.25 s, so the word belongs at frame 0.25 * 16000 = 4000. It is 0.2 s or 3200
    // frames long and ends at 7200, well before the 12000 reached next.
    microphone.Say(device, *DecodeAudioFile(folder.Path("word.wav")).samples);
    AdvanceFor(microphone, 0.5);
    EXPECT_EQ(microphone.Position(device), 12000u);
    EXPECT_TRUE(microphone.IsRecording(device));

    const std::vector<float>& recorded = clip->Samples().samples;
    EXPECT_TRUE(Silent(std::span(recorded).first(4000)));
    for (std::size_t i = 0; i < word.samples.size(); ++i) {
        // The word went through a 16-bit file, so it may differ by two steps of 1/32768.
        ASSERT_NEAR(recorded[4000 + i], word.samples[i], 1.0 / 16384) << "sample " << i;
    }
    EXPECT_TRUE(Silent(std::span(recorded).subspan(4000 + word.samples.size())));

    // This brings the total to 1.25 s, past the clip's one second. Recording ends by itself and
    // Position falls back to 0 instead of staying at the end.
    AdvanceFor(microphone, 0.5);
    EXPECT_FALSE(microphone.IsRecording(device)) << "a full clip that does not loop ends recording";
    EXPECT_EQ(microphone.Position(device), 0u);
}

TEST_F(HeadlessMicrophoneTest, SoundIsHeardAsMonoAtTheRecordingsRate) {
    const auto clip = microphone.Start(device, false, 1.0, 16000);
    // Both sounds are 4800 frames at 48000 Hz, 0.1 s each, and become 1600 frames each at 16000
    // Hz. They are said without an Advance between them, so the second has to queue behind the
    // first.
    microphone.Say(device, SampleBuffer{2, 48000, std::vector<float>(2 * 4800, 0.0f)});
    microphone.Say(device, testing::Constant(0.5f, 4800, 48000, 2));
    AdvanceFor(microphone, 0.5);

    const std::vector<float>& recorded = clip->Samples().samples;
    EXPECT_TRUE(Silent(std::span(recorded).first(1600))) << "what was said first comes first";
    const auto heard = std::count(recorded.begin(), recorded.end(), 0.5f);
    // An exact count of 0.5 also shows that the two equal sides were not added up to 1.0 and that
    // no blended value replaced a frame at the join.
    EXPECT_EQ(heard, 1600);
}

TEST_F(HeadlessMicrophoneTest, ALoopingRecordingWrapsAroundItsRing) {
    constexpr int kRate = 1000;
    const auto clip = microphone.Start(device, true, 0.1, kRate);
    microphone.Say(device, testing::Ramp(250, kRate));
    // 250 frames go into a ring of 100: two full laps and 50 frames more, hence the position
    // below. A step is 16.67 frames here, so the fractions have to carry over.
    AdvanceFor(microphone, 0.25);

    EXPECT_TRUE(microphone.IsRecording(device));
    EXPECT_EQ(microphone.Position(device), 50u);
    const std::vector<float>& ring = clip->Samples().samples;
    ASSERT_EQ(ring.size(), 100u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The newest lap wrote the first 50 frames, the one before it the rest.
        const std::size_t said = i < 50 ? 200 + i : 100 + i;
        // Ramp sample n is (n + 1) / 250, so each value tells which frame was said: ring[0] holds
        // frame 200 as 201 / 250, ring[50] holds frame 150 as 151 / 250.
        ASSERT_FLOAT_EQ(ring[i], static_cast<float>(said + 1) / 250) << "frame " << i;
    }
}

TEST_F(HeadlessMicrophoneTest, DevicesRecordApartAndOnlyWhileRecording) {
    EXPECT_EQ(microphone.Devices(), (std::vector<std::string>{device, "Second microphone"}));
    // Nothing is recording on this device yet, so the sound must be dropped and not kept for the
    // Start that follows.
    microphone.Say(device, testing::Constant(0.5f, 100, 8000));
    const auto first = microphone.Start(device, false, 1.0, 8000);
    const auto second = microphone.Start("Second microphone", false, 1.0, 8000);
    microphone.Say("Second microphone", testing::Constant(0.5f, 100, 8000));
    AdvanceFor(microphone, 0.1);

    EXPECT_TRUE(Silent(first->Samples().samples)) << "said before it started recording";
    EXPECT_EQ(std::count(second->Samples().samples.begin(), second->Samples().samples.end(), 0.5f),
              100);

    microphone.End("Second microphone");
    EXPECT_FALSE(microphone.IsRecording("Second microphone"));
    EXPECT_EQ(microphone.Position("Second microphone"), 0u);
    EXPECT_TRUE(microphone.IsRecording(device));

    // The device is still recording here. Starting it again gives a different clip and puts the
    // position back to 0, with no End needed in between.
    const auto restarted = microphone.Start(device, false, 1.0, 8000);
    EXPECT_NE(restarted, first);
    EXPECT_EQ(microphone.Position(device), 0u);
}

// A length must come to at least one frame: 0.4 / 16000 s is positive, yet amounts to 0.4 of a
// frame and is refused like zero. NaN is among the cases because a plain `seconds <= 0` test would
// let it through.
TEST_F(HeadlessMicrophoneTest, RefusesWhatCannotBeRecorded) {
    const std::string noLength = "audio: a recording needs a positive length and sample rate";
    const struct {
        std::string device;
        double seconds;
        int sampleRate;
        std::string why;
    } cases[] = {
        {"Nobody's microphone", 1.0, 16000,
         "audio: there is no microphone called \"Nobody's microphone\""},
        {device, 0.0, 16000, noLength},
        {device, -1.0, 16000, noLength},
        {device, 0.4 / 16000, 16000, noLength},
        {device, std::nan(""), 16000, noLength},
        {device, 1.0, 0, noLength},
        {device, 1.0, -8000, noLength},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the comparison sees that case's message and would
        // notice a second one.
        LogCapture log;
        EXPECT_FALSE(microphone.Start(c.device, false, c.seconds, c.sampleRate)) << c.why;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.why});
    }
    EXPECT_FALSE(microphone.IsRecording(device));
}

}  // namespace
}  // namespace engine::audio
