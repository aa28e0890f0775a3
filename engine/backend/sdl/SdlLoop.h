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
    // Run freely, frames come no closer together than this, whatever the display's refresh.
    double shortestFrame = 1.0 / 60.0;
    // While the screen stays the same, the longest wait for an event before the next step, so
    // timers and routines still fire; below maxFrameTime, or the game clock would lag.
    double idleWait = 0.09;
    Colour background{0, 0, 0, 1};
    // Seconds from any fixed start; SDL's high-resolution counter unless replaced.
    std::function<double()> clock;
};

// The frame loop on real time: events, one engine step as long as the last frame really took,
// drawing, presenting. Run freely, a frame that changed nothing on screen is followed by a wait
// for the next event (or the idle wait), so a still screen costs next to nothing; stepped
// frames never wait.
// Seconds to wait for an event after a frame that began at `frameStart`, it being `now`.
double WaitAfterFrame(bool frameShown, double frameStart, double now, const LoopSettings& settings);

class SdlLoop {
public:
    using DrawFunction = std::function<void(render::Renderer&)>;

    // The window, pump and drawing must outlive the loop. The first frame lasts from here.
    SdlLoop(Engine& engine, SdlWindow& window, SdlEventPump& pump, DrawFunction draw,
            LoopSettings settings = {});

    // Frames until quit is asked for, each waiting for events as WaitAfterFrame says.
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
