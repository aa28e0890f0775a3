/*
 * Runs the game in real time: each frame handles events, steps the engine, then draws and
 * presents. Run adds a wait between frames, while RunFrames and ScreenshotAfter go straight from
 * one to the next. lastFrameStart_ links the two halves, as both the step length and the wait are
 * measured from it.
 */
#include "engine/backend/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

double SdlSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

double WaitAfterFrame(bool frameShown, double frameStart, double now,
                      const LoopSettings& settings) {
    // Both limits count from the frame's start, so time spent working shortens the wait. For a
    // frame begun at 10 s and done at 10.005, the defaults give about 0.012 s if it was shown and
    // 0.085 s if not.
    const double until = frameStart + (frameShown ? settings.shortestFrame : settings.idleWait);
    return std::max(until - now, 0.0);
}

SdlLoop::SdlLoop(Engine& engine, SdlWindow& window, SdlEventPump& pump, DrawFunction draw,
                 LoopSettings settings)
    : engine_(engine),
      window_(window),
      pump_(pump),
      draw_(std::move(draw)),
      settings_(std::move(settings)) {
    if (!settings_.clock) {
        settings_.clock = SdlSeconds;
    }
    lastFrameStart_ = settings_.clock();
}

void SdlLoop::Run() {
    while (Frame()) {
        const double wait = WaitAfterFrame(window_.Renderer().FrameShown(), lastFrameStart_,
                                           settings_.clock(), settings_);
        if (wait > 0) {
            // Returns as soon as an event is queued, leaving it for the next frame's pump.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
        }
    }
}

int SdlLoop::RunFrames(int count) {
    int ran = 0;
    // A frame refused because of quit is not counted.
    while (ran < count && Frame()) {
        ++ran;
    }
    return ran;
}

render::ImageSaveResult SdlLoop::ScreenshotAfter(int frames, const std::filesystem::path& path) {
    if (RunFrames(frames) == 0) {
        return {"no frame was drawn for the screenshot"};
    }
    return render::SavePng(window_.Renderer().ReadPixels(), path);
}

bool SdlLoop::Frame() {
    // Events come before the step so that it sees the latest input, and a quit ends the loop
    // before any stepping or drawing.
    pump_.Pump();
    if (pump_.QuitRequested()) {
        return false;
    }
    engine_.Step(NextFrameTime());
    render::Renderer& renderer = window_.Renderer();
    renderer.BeginFrame(settings_.background);
    draw_(renderer);
    renderer.EndFrame();
    return true;
}

float SdlLoop::NextFrameTime() {
    const double now = settings_.clock();
    // The exchange returns the previous start and stores this one. With the default limit, a 2 s
    // stall steps the game by 0.1 s, and a clock that ran backwards steps it by 0.
    const double elapsed = now - std::exchange(lastFrameStart_, now);
    return static_cast<float>(std::clamp(elapsed, 0.0, double{settings_.maxFrameTime}));
}

}  // namespace engine::sdl
