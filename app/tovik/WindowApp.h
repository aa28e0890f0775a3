#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "app/tovik/TextFieldKeyboard.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "src/shell/App.h"
#include "src/shell/AppFrames.h"

namespace tovik {

// The app in an SDL window, with the sound device: run until closed, or stepped frame by frame
// at a steady 60 Hz (scripts and screenshots) in a window that need not be shown.
class WindowApp final : public AppFrames {
public:
    static std::unique_ptr<WindowApp> Open(App::Settings settings, bool visible,
                                           std::ostream& errors);
    ~WindowApp();

    App& GetApp() override { return *app_; }
    const App& GetApp() const override { return *app_; }
    void StepFrame() override;
    std::string SaveScreenshot(const std::filesystem::path& file) override;

    // Real time, until the window is closed.
    void Run();

private:
    WindowApp() = default;

    // The window's renderer holds the app's textures, so the window goes last.
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<App> app_;
    std::unique_ptr<engine::sdl::SdlEventPump> pump_;
    std::optional<TextFieldKeyboard> keyboard_;
    std::unique_ptr<engine::sdl::SdlLoop> loop_;
    // Stepped frames read this clock, so each lasts exactly one 60 Hz frame.
    double steppedTime_ = 0;
    bool stepped_ = false;
};

}  // namespace tovik
