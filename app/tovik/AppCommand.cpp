#include "app/tovik/AppCommand.h"

#include <iostream>

#include "app/tovik/OffscreenScreenshots.h"
#include "app/tovik/TextFieldKeyboard.h"
#include "engine/assets/DataFolder.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/WorldRenderer.h"
#include "src/automation/Runner.h"
#include "src/core/root/GameConstants.h"
#include "src/core/root/LoadingManager.h"
#include "src/scenes/Palette.h"
#include "src/shell/AppTarget.h"
#include "src/shell/HeadlessApp.h"

namespace tovik {
namespace {

// A phone-shaped window that fits a desktop screen; the canvases scale to it.
constexpr int kWindowShortSide = 540;
constexpr int kWindowLongSide = 960;
// Enough for the profiles to load and the first menu to come in.
constexpr int kFramesToHomeScreen = 60;

App::Settings SettingsFor(const CommandLine& options) {
    App::Settings settings;
    settings.paths.content = options.contentDir;
    settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
    settings.paths.data =
        engine::assets::ResolveDataFolder({"tovik", "TOVIK_DATA_DIR", options.dataDir});
    return settings;
}

std::string Describe(AppTarget& app) {
    std::string where = "scene " + app.ActiveScene();
    const std::string menu = app.CurrentMenu();
    where += ", menu " + (menu.empty() ? std::string("none") : menu);
    const std::vector<std::string> stack = app.MenuStack();
    if (!stack.empty()) {
        where += " (stacked:";
        for (const std::string& name : stack) {
            where += " " + name;
        }
        where += ")";
    }
    return where;
}

}  // namespace

int RunAppHeadless(const CommandLine& options) {
    auto headless = HeadlessApp::Create(SettingsFor(options), std::cerr);
    if (!headless) {
        return 1;
    }
    headless->GetApp().Launch();
    AppTarget target(*headless);
    if (options.script) {
        return automation::RunFile(*options.script, target, std::cout, std::cerr) ? 0 : 1;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        target.StepFrame();
    }
    std::cout << "ran " << options.frames << " frames: " << Describe(target) << '\n';
    return 0;
}

namespace {

// The app in a window until it is closed, or, with a screenshot file, in a hidden window until
// the frame is taken.
int RunWithWindow(const CommandLine& options) {
    const bool screenshot = options.screenshot.has_value();
    auto window = engine::sdl::SdlWindow::Open({.title = "Tovik",
                                                .width = kWindowShortSide,
                                                .height = kWindowLongSide,
                                                .visible = !screenshot});
    if (!window) {
        return 1;
    }
    App::Settings settings = SettingsFor(options);
    settings.makeAudio = engine::sdl::MakeSdlAudioSystem;
    auto app = App::Create(std::move(settings), window->Renderer(), std::cerr);
    if (!app) {
        return 1;
    }
    app->Screen().OnOrientationChanged.Subscribe(
        [&window](engine::services::ScreenOrientation orientation) {
            const bool landscape =
                orientation == engine::services::ScreenOrientation::LandscapeLeft ||
                orientation == engine::services::ScreenOrientation::LandscapeRight;
            window->SetOrientation(landscape ? engine::sdl::ScreenOrientation::Landscape
                                             : engine::sdl::ScreenOrientation::Portrait);
        });
    engine::sdl::SdlEventPump pump(app->Engine(), app->Input(), *window);
    const TextFieldKeyboard keyboard(pump);
    app->Launch();
    engine::sdl::LoopSettings loopSettings;
    loopSettings.background = palette::kSky;
    engine::sdl::SdlLoop loop(
        app->Engine(), *window, pump,
        [&app](engine::render::Renderer& renderer) {
            engine::ui::DrawScenes(renderer, app->Engine().Scenes());
        },
        loopSettings);
    if (!screenshot) {
        loop.Run();
        return 0;
    }
    if (options.scene) {
        // The home screen first, as a child would come to the game.
        loop.RunFrames(kFramesToHomeScreen);
        LoadingManager::LoadWithLoadingScene(*options.scene,
                                             std::string(GameConstants::MAIN_SCENE));
    }
    const engine::render::ImageSaveResult saved =
        loop.ScreenshotAfter(options.frames, *options.screenshot);
    if (!saved.Saved()) {
        std::cerr << "tovik: " << saved.error << '\n';
        return 1;
    }
    std::cout << "wrote " << options.screenshot->string() << " after " << options.frames
              << " frames\n";
    return 0;
}

}  // namespace

int RunAppInWindow(const CommandLine& options) {
    return RunWithWindow(options);
}

int RunAppScreenshot(const CommandLine& options) {
    PrepareOffscreenScreenshots();
    return RunWithWindow(options);
}

}  // namespace tovik
