/*
 * Builds the app inside an SDL window and drives it through one loop, in real time with Run or a
 * frame at a time with StepFrame. Open makes the parts in the order they depend on each other:
 * window, app on the window's renderer, event pump, keyboard switch, loop, and last the launch.
 * Both ways of running read the same loop clock, which the first StepFrame switches from real to
 * counted time for good.
 */
#include "app/tovik/WindowApp.h"

#include <SDL.h>

#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/render/PngFile.h"
#include "engine/ui/WorldRenderer.h"
#include "src/scenekit/Palette.h"

namespace tovik {
namespace {

// A phone-shaped window; shown, it grows or shrinks to fit the screen and the canvases scale to
// it, while hidden (scripts, screenshots) it keeps this size whatever the screen.
constexpr int kWindowShortSide = 540;
constexpr int kWindowLongSide = 960;
constexpr double kSteppedFrame = 1.0 / 60.0;

// Left and right landscape both become Landscape, as the window's side does not tell them apart;
// any other value becomes Portrait.
engine::sdl::ScreenOrientation WindowOrientation(engine::services::ScreenOrientation orientation) {
    const bool landscape = orientation == engine::services::ScreenOrientation::LandscapeLeft ||
                           orientation == engine::services::ScreenOrientation::LandscapeRight;
    return landscape ? engine::sdl::ScreenOrientation::Landscape
                     : engine::sdl::ScreenOrientation::Portrait;
}

}  // namespace

std::unique_ptr<WindowApp> WindowApp::Open(App::Settings settings, bool visible,
                                           std::ostream& errors) {
    std::unique_ptr<WindowApp> opened(new WindowApp());
    if (visible) {
        engine::sdl::PreferSoftwareRenderingWithoutGpu();
    }
    opened->window_ = engine::sdl::SdlWindow::Open({.title = "Tovik",
                                                    .width = kWindowShortSide,
                                                    .height = kWindowLongSide,
                                                    .visible = visible});
    // An early return destroys the half-built object; its destructor then resets members that are
    // still null, which does nothing.
    if (!opened->window_) {
        return nullptr;
    }
    if (visible) {
        // The ratio of width to height, 540 / 960 = 0.5625; without the cast the division would be
        // a whole-number one and give 0.
        opened->window_->FitToDisplay(static_cast<float>(kWindowShortSide) / kWindowLongSide);
    }
    settings.makeAudio = engine::sdl::MakeSdlAudioSystem;
    settings.openUrl = engine::services::OpenInSystemBrowser;
    opened->app_ = App::Create(std::move(settings), opened->window_->Renderer(), errors);
    if (!opened->app_) {
        return nullptr;
    }
    // The callbacks below keep this raw pointer. It stays good after the return, since moving the
    // unique_ptr does not move the object.
    WindowApp* self = opened.get();
    self->app_->Screen().OnOrientationChanged.Subscribe(
        [self](engine::services::ScreenOrientation orientation) {
            self->window_->SetOrientation(WindowOrientation(orientation));
        });
    self->pump_ = std::make_unique<engine::sdl::SdlEventPump>(self->app_->Engine(),
                                                              self->app_->Input(), *self->window_);
    self->keyboard_.emplace(*self->pump_);
    engine::sdl::LoopSettings loopSettings;
    loopSettings.background = palette::kSky;
    const double start = static_cast<double>(SDL_GetPerformanceCounter()) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // Before any stepping this is the seconds since Open. Once StepFrame has run it is counted
    // time only: the third step reads 3/60 = 0.05 s, however long the drawing took.
    loopSettings.clock = [self, start] {
        if (self->stepped_) {
            return self->steppedTime_;
        }
        return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency()) -
               start;
    };
    self->loop_ = std::make_unique<engine::sdl::SdlLoop>(
        self->app_->Engine(), *self->window_, *self->pump_,
        [self](engine::render::Renderer& renderer) {
            engine::ui::DrawScenes(renderer, self->app_->Engine().Scenes());
        },
        loopSettings);
    // Launched last, when the orientation handler, the pump and the loop are all in place for what
    // the app does as it starts.
    self->app_->Launch();
    return opened;
}

WindowApp::~WindowApp() {
    // The loop goes before what it drives; the keyboard switch before the pump, which goes
    // before the engine it feeds (text fields still end their edits while the engine ends).
    loop_.reset();
    keyboard_.reset();
    pump_.reset();
    app_.reset();
}

void WindowApp::StepFrame() {
    // Both are set before the loop runs, so that the first stepped frame already reads 1/60 s.
    stepped_ = true;
    steppedTime_ += kSteppedFrame;
    loop_->RunFrames(1);
}

std::string WindowApp::SaveScreenshot(const std::filesystem::path& file) {
    const engine::render::ImageSaveResult saved =
        engine::render::SavePng(window_->Renderer().ReadPixels(), file);
    // An empty string means that the picture was saved; otherwise it is the reason it was not.
    return saved.Saved() ? std::string() : saved.error;
}

void WindowApp::Run() {
    loop_->Run();
}

}  // namespace tovik
