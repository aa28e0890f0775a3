/*
 * Runs the app on a fixed frame time with a renderer that records shapes. Create builds the app on
 * the object's own renderer, Launch also starts it, and RelaunchIn wraps Launch for the automation
 * target. StepFrame advances the engine before drawing, so the recorded frame shows the state just
 * reached; StepFrames and RunUntil are loops over it.
 */
#include "src/shell/HeadlessApp.h"

#include <cmath>
#include <sstream>

#include "engine/ui/WorldRenderer.h"
#include "src/scenekit/Palette.h"

namespace tovik {

std::unique_ptr<HeadlessApp> HeadlessApp::Create(App::Settings settings, std::ostream& errors) {
    std::unique_ptr<HeadlessApp> headless(new HeadlessApp());
    headless->app_ = App::Create(std::move(settings), headless->renderer_, errors);
    if (!headless->app_) {
        return nullptr;
    }
    // The callback keeps the plain address, which stays the same when the unique_ptr is moved out
    // to the caller.
    HeadlessApp* self = headless.get();
    self->app_->Screen().OnOrientationChanged.Subscribe(
        [self](engine::services::ScreenOrientation orientation) {
            self->renderer_.SetOutputSize(engine::services::SizeFor(orientation, kPortraitScreen));
        });
    return headless;
}

std::unique_ptr<HeadlessApp> HeadlessApp::Launch(App::Settings settings, std::ostream& errors) {
    auto headless = Create(std::move(settings), errors);
    if (headless) {
        headless->GetApp().Launch();
    }
    return headless;
}

AppTarget::Relaunch HeadlessApp::RelaunchIn(std::unique_ptr<HeadlessApp>& app,
                                            std::function<App::Settings()> settings) {
    return [&app, settings = std::move(settings)](std::string& why) -> AppFrames* {
        // The old app is gone before the new settings are made, so the two are not on one data
        // folder together. `app` is captured by reference and must outlive the returned function.
        app.reset();
        std::ostringstream errors;
        app = Launch(settings(), errors);
        why = errors.str();
        return app.get();
    };
}

void HeadlessApp::StepFrame() {
    app_->Engine().Step(kFrameTime);
    renderer_.BeginFrame(palette::kSky);
    engine::ui::DrawScenes(renderer_, app_->Engine().Scenes());
    renderer_.EndFrame();
}

std::string HeadlessApp::SaveScreenshot(const std::filesystem::path& file) {
    return "a headless run draws no pixels: run the script without --headless to write " +
           file.string();
}

void HeadlessApp::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        StepFrame();
    }
}

bool HeadlessApp::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Part frames round up: 0.02 s allows 2 frames. A limit of zero returns false without asking
    // `condition`.
    const int maxFrames = static_cast<int>(std::ceil(maxSeconds / kFrameTime));
    for (int i = 0; i < maxFrames; ++i) {
        StepFrame();
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace tovik
