/*
 * Exercises the SDL-backed output and microphone through SDL's real API on its dummy driver.
 * Frames are taken and delivered on the driver's own clock, so apart from the first fill the
 * checks are bounds, not exact counts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SdlMicrophone.h"

namespace engine::audio {
namespace {

// Machines that build and test have no sound hardware: SDL's dummy driver stands in for it.
class SdlDeviceTest : public ::testing::Test {
protected:
    // Must run before SDL's audio is opened, as the driver is chosen then; the final 1 replaces a
    // value already set in the environment.
    SdlDeviceTest() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlDeviceTest, OutputKeepsItsLeadQueuedAndNoMore) {
    Mixer mixer;
    const auto output = SdlAudioOutput::Open(mixer);
    ASSERT_TRUE(output);
    // 2880 frames are 0.06 s at 48000 Hz.
    EXPECT_EQ(output->LeadFrames(), 2880u);

    output->Advance(0.0);
    EXPECT_EQ(mixer.Position(), output->LeadFrames()) << "an empty queue is filled to the lead";
    for (int i = 0; i < 10; ++i) {
        output->Advance(1.0 / 60.0);
        EXPECT_LE(output->QueuedFrames(), output->LeadFrames());
    }
    EXPECT_GE(mixer.Position(), output->LeadFrames());
}

TEST_F(SdlDeviceTest, MicrophoneRecordsFromTheDefaultDevice) {
    SdlMicrophone microphone;
    const auto clip = microphone.Start("", true, 1.0, 16000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples().Frames(), 16000u);
    for (int i = 0; i < 10; ++i) {
        microphone.Advance(1.0 / 60.0);
        ASSERT_TRUE(microphone.IsRecording(""));
        // The recording loops over 16000 frames, so the position wraps and stays below that.
        ASSERT_LT(microphone.Position(""), 16000u);
    }
    microphone.End("");
    EXPECT_FALSE(microphone.IsRecording(""));
}

}  // namespace
}  // namespace engine::audio
