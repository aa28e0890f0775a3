#include "app/tovik/GalleryCommand.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "app/tovik/GalleryScene.h"
#include "app/tovik/TextFieldKeyboard.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace tovik {
namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int RunGallery(const CommandLine& options) {
    if (options.screenshot) {
        if (!HasDisplay()) {
            SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        // Pixels read back must not depend on the graphics card, and the GPU drivers' own
        // allocations would show up as leaks under the leak checker.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const gallery::Orientation orientation =
        options.landscape ? gallery::Orientation::Landscape : gallery::Orientation::Portrait;
    const engine::Vec2 size = gallery::WindowSize(orientation);
    auto window = engine::sdl::SdlWindow::Open({.title = "Tovik gallery",
                                                .width = static_cast<int>(size.x),
                                                .height = static_cast<int>(size.y),
                                                .visible = !options.screenshot});
    if (!window) {
        return 1;
    }
    engine::Engine engine;
    engine::input::InputSystem input(engine);
    engine::sdl::SdlEventPump pump(engine, input, *window);
    const TextFieldKeyboard keyboard(pump);
    auto gallery = gallery::Gallery::Build(engine, window->Renderer(), orientation);
    if (!gallery) {
        return 1;
    }
    engine::sdl::LoopSettings settings;
    settings.background = gallery::kBackground;
    engine::sdl::SdlLoop loop(
        engine, *window, pump, [&](engine::render::Renderer& renderer) { gallery->Draw(renderer); },
        settings);
    if (!options.screenshot) {
        loop.Run();
        return 0;
    }
    const engine::render::ImageSaveResult saved =
        loop.ScreenshotAfter(options.frames, *options.screenshot);
    if (!saved.Saved()) {
        std::cerr << "tovik: " << saved.error << '\n';
        return 1;
    }
    std::cout << "wrote " << options.screenshot->string() << " after " << options.frames
              << " frames\n";
    return 0;
}

}  // namespace tovik
