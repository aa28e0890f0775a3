#include "engine/backend/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine::sdl {
namespace {

double SdlSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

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
    }
}

int SdlLoop::RunFrames(int count) {
    int ran = 0;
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
    const double elapsed = now - std::exchange(lastFrameStart_, now);
    return static_cast<float>(std::clamp(elapsed, 0.0, double{settings_.maxFrameTime}));
}

}  // namespace engine::sdl
