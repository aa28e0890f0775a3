/*
 * Checks that MakeSdlAudioSystem picks a device output when SDL's audio driver opens and a
 * headless one, with a single log line, when it does not. Both must move the mixer on as the
 * engine steps.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

TEST(SdlAudioTest, PlaysThroughTheDeviceOrSilentlyWhenNoneOpens) {
    const struct {
        const char* driver;
        bool device;
    } cases[] = {{"dummy", true}, {"no-such-driver", false}};
    for (const auto& c : cases) {
        // Set before the audio system is made, since SDL reads it when audio starts.
        SDL_setenv("SDL_AUDIODRIVER", c.driver, 1);
        // A fresh capture for each case keeps the line count to that case.
        LogCapture log;
        Engine engine;
        const auto audio = MakeSdlAudioSystem(engine);
        audio::AudioOutput& output = audio->Output();
        EXPECT_EQ(dynamic_cast<audio::SdlAudioOutput*>(&output) != nullptr, c.device) << c.driver;
        EXPECT_EQ(dynamic_cast<audio::HeadlessAudioOutput*>(&output) != nullptr, !c.device)
            << c.driver;
        EXPECT_EQ(log.Lines().size(), c.device ? 0u : 1u) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(log.Contains("plays silently"), !c.device) << c.driver;
        engine.Step(1.0f / 60.0f);
        EXPECT_GT(audio->GetMixer().Position(), 0u) << "frames advance the output either way";
    }
}

}  // namespace
}  // namespace engine::sdl
