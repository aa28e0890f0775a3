#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine::sdl::testing {

// Machines that build and test have neither a display nor sound hardware.
inline void UseOffscreenDrivers() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The offscreen driver's OpenGL leaks at exit, which the leak checker would report as ours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// A hidden 64x48 window with an engine, its input and the pump between them; what SDL queued
// while the window opened is already drained.
class OffscreenWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        UseOffscreenDrivers();
        window_ = SdlWindow::Open({"test", kWidth, kHeight, false});
        ASSERT_TRUE(window_);
        pump_.emplace(engine_, input_, *window_);
        pump_->Pump();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    Engine engine_;
    input::InputSystem input_{engine_};
    std::unique_ptr<SdlWindow> window_;
    std::optional<SdlEventPump> pump_;
};

}  // namespace engine::sdl::testing
