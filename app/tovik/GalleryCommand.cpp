/*
 * Opens a window, visible or hidden, builds the gallery on its renderer and drives both through
 * one SDL loop, which either runs interactively or stops after a set number of frames to save a
 * picture. The locals are declared in order of need and destroyed in reverse, so the gallery goes
 * before the window whose renderer it draws with.
 */
#include "app/tovik/GalleryCommand.h"

#include <iostream>

#include "app/tovik/GalleryScene.h"
#include "app/tovik/OffscreenScreenshots.h"
#include "app/tovik/TextFieldKeyboard.h"
#include "app/tovik/WindowDisplay.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace tovik {
int RunGallery(const CommandLine& options) {
    // This has to come before the window is opened, since SDL picks its video and render drivers
    // from these settings at that point.
    if (options.screenshot) {
        PrepareOffscreenScreenshots();
    } else if (!CanShowWindow(std::cerr)) {
        return kNoDisplayStatus;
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
    // Past this branch a screenshot file is known to be given, so it can be dereferenced below.
    if (!options.screenshot) {
        loop.Run();
        return 0;
    }
    const engine::render::ImageSaveResult saved =
        loop.ScreenshotAfter(options.frames, *options.screenshot);
    if (!saved.Saved()) {
        std::cerr << saved.error << '\n';
        return 1;
    }
    std::cout << "wrote " << options.screenshot->string() << " after " << FrameCount(options.frames)
              << '\n';
    return 0;
}

}  // namespace tovik
