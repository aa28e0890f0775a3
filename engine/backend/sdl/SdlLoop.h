#pragma once

#include <filesystem>
#include <functional>

#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace engine::sdl {

struct LoopSettings {
    // A stall (a breakpoint, the window being dragged) must not jump the game ahead.
    float maxFrameTime = 0.1f;
    Colour background{0, 0, 0, 1};
    // Seconds from any fixed start; SDL's high-resolution counter unless replaced.
    std::function<double()> clock;
};

// The frame loop on real time: events, one engine step as long as the last frame really took,
// drawing, presenting.
class SdlLoop {
public:
    using DrawFunction = std::function<void(render::Renderer&)>;

    // The window, pump and drawing must outlive the loop. The first frame lasts from here.
    SdlLoop(Engine& engine, SdlWindow& window, SdlEventPump& pump, DrawFunction draw,
            LoopSettings settings = {});

    // Frames until quit is asked for.
    void Run();
    // At most `count` frames, fewer when quit is asked for first; how many ran.
    int RunFrames(int count);
    // Runs `frames` frames and writes the last one as a PNG file; an error when no frame ran.
    render::ImageSaveResult ScreenshotAfter(int frames, const std::filesystem::path& path);

private:
    // False, without a frame, once quit is asked for.
    bool Frame();
    float NextFrameTime();

    Engine& engine_;
    SdlWindow& window_;
    SdlEventPump& pump_;
    DrawFunction draw_;
    LoopSettings settings_;
    double lastFrameStart_;
};

}  // namespace engine::sdl
