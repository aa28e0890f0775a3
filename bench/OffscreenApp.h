#pragma once

#include <memory>

#include "bench/BusyProfiles.h"
#include "engine/render/SdlRenderer.h"
#include "src/shell/App.h"

namespace tovik::bench {

// The app with the full content, drawn by SDL's software renderer into memory at 1920 x 1080
// (a desktop screen), stepped in 60 Hz frames.
class OffscreenApp {
public:
    // With `profiles` busy children on the device, so the home screen comes up rather than
    // the first-launch pages.
    explicit OffscreenApp(int profiles = 0);
    ~OffscreenApp();

    bool Ready() const { return app_ != nullptr; }
    App& GetApp() { return *app_; }
    engine::render::SdlRenderer& Renderer() { return *renderer_; }

    void Frames(int count);
    // Draws every scene, as a window would.
    void Draw();

private:
    TemporaryDataFolder data_;
    std::unique_ptr<engine::render::SdlRenderer> renderer_;
    std::unique_ptr<App> app_;
};

}  // namespace tovik::bench
