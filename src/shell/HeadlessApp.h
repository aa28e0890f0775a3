#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "engine/render/RecordingRenderer.h"
#include "src/shell/App.h"
#include "src/shell/AppFrames.h"
#include "src/shell/AppTarget.h"

namespace tovik {

// The app without a window: fixed 60 Hz frames, each one stepped and drawn into memory so that
// layout and hit testing work exactly as on a screen. The automation driver and the scenario
// tests run on it.
class HeadlessApp final : public AppFrames {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // A phone held upright; landscape scenes swap the two.
    static constexpr engine::Vec2 kPortraitScreen{1080, 1920};

    static std::unique_ptr<HeadlessApp> Create(App::Settings settings, std::ostream& errors);
    // Created and launched.
    static std::unique_ptr<HeadlessApp> Launch(App::Settings settings, std::ostream& errors);
    // How a target restarts the app held in `app`: ends it, then launches one with the
    // settings `settings` makes, held in `app` again.
    static AppTarget::Relaunch RelaunchIn(std::unique_ptr<HeadlessApp>& app,
                                          std::function<App::Settings()> settings);

    App& GetApp() override { return *app_; }
    const App& GetApp() const override { return *app_; }
    engine::Vec2 ScreenSize() const { return renderer_.OutputSize(); }

    void StepFrame() override;
    // Headless frames are drawn as lists of shapes, not pixels.
    std::string SaveScreenshot(const std::filesystem::path& file) override;
    void StepFrames(int count);
    // Frames until `condition` holds after one; false when `maxSeconds` of frames went by first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    HeadlessApp() = default;

    // The app's textures live in the renderer, so it goes last.
    engine::render::RecordingRenderer renderer_{kPortraitScreen};
    std::unique_ptr<App> app_;
};

}  // namespace tovik
