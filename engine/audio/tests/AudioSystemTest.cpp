/*
 * Checks that an AudioSystem advances its output with the engine's steps, and that a second one
 * cannot be made while the first lives. Headless devices stand in for hardware, so the amount of
 * sound produced can be counted exactly.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/HeadlessMicrophone.h"

namespace engine::audio {
namespace {

TEST(AudioSystemTest, SoundFollowsTheEnginesFramesOnRealTimeEvenWhilePaused) {
    Engine engine;
    HeadlessAudioOutput* output = nullptr;
    AudioSystem audio(
        engine,
        [&output](Mixer& mixer) {
            auto headless = std::make_unique<HeadlessAudioOutput>(mixer);
            // The system takes ownership of the output, so the test keeps a plain pointer to look
            // at it.
            output = headless.get();
            return headless;
        },
        std::make_unique<HeadlessMicrophone>(std::vector<std::string>{""}));
    EXPECT_EQ(AudioSystem::Current(), &audio);

    engine.Clock().SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step(1.0f / 60.0f);
    }
    // 60 steps of 1/60 s make one second, although the time scale is 0.
    EXPECT_EQ(output->FrameIndex(), static_cast<std::uint64_t>(Mixer::kOutputRate));
}

TEST(AudioSystemTest, OnlyOneExistsAtATime) {
    Engine engine;
    const auto headless = [](Mixer& mixer) { return std::make_unique<HeadlessAudioOutput>(mixer); };
    {
        AudioSystem audio(engine, headless,
                          std::make_unique<HeadlessMicrophone>(std::vector<std::string>{}));
        EXPECT_THROW(AudioSystem(engine, headless,
                                 std::make_unique<HeadlessMicrophone>(std::vector<std::string>{})),
                     std::logic_error);
    }
    // Leaving the scope destroyed the first system, which must also clear Current().
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine::audio
