#include "app/tovik/AppCommand.h"

#include <iostream>

#include "app/tovik/OffscreenScreenshots.h"
#include "app/tovik/WindowApp.h"
#include "engine/assets/DataFolder.h"
#include "engine/core/Random.h"
#include "src/automation/Runner.h"
#include "src/core/root/GameConstants.h"
#include "src/core/root/LoadingManager.h"
#include "src/profiles/CalendarMonth.h"
#include "src/shell/AppTarget.h"
#include "src/shell/HeadlessApp.h"

namespace tovik {
namespace {

// Enough for the profiles to load and the first menu to come in.
constexpr int kFramesToHomeScreen = 60;

// Before the app starts, so that its first draw and its first date are already the fixed ones.
void FixDrawsAndDate(const CommandLine& options) {
    if (options.seed) {
        engine::Random::FixSeedForTests(*options.seed);
    }
    if (options.today) {
        FixLocalDate(*options.today);
    }
}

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
    FixDrawsAndDate(options);
    auto headless = HeadlessApp::Launch(SettingsFor(options), std::cerr);
    if (!headless) {
        return 1;
    }
    AppTarget target(
        *headless, HeadlessApp::RelaunchIn(headless, [&options] { return SettingsFor(options); }));
    if (options.script) {
        return automation::RunFile(*options.script, target, std::cout, std::cerr) ? 0 : 1;
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        target.StepFrame();
    }
    std::cout << "ran " << options.frames << " frames: " << Describe(target) << '\n';
    return 0;
}

int RunAppInWindow(const CommandLine& options) {
    // A script is a check, not a show: it runs in a window nobody needs to see.
    if (options.script) {
        PrepareOffscreenScreenshots();
    }
    FixDrawsAndDate(options);
    auto window = WindowApp::Open(SettingsFor(options), !options.script, std::cerr);
    if (!window) {
        return 1;
    }
    if (!options.script) {
        window->Run();
        return 0;
    }
    AppTarget target(*window);
    return automation::RunFile(*options.script, target, std::cout, std::cerr) ? 0 : 1;
}

int RunAppScreenshot(const CommandLine& options) {
    PrepareOffscreenScreenshots();
    FixDrawsAndDate(options);
    auto window = WindowApp::Open(SettingsFor(options), false, std::cerr);
    if (!window) {
        return 1;
    }
    if (options.scene) {
        // The home screen first, as a child would come to the game.
        for (int frame = 0; frame < kFramesToHomeScreen; ++frame) {
            window->StepFrame();
        }
        LoadingManager::LoadWithLoadingScene(*options.scene,
                                             std::string(GameConstants::MAIN_SCENE));
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        window->StepFrame();
    }
    if (const std::string why = window->SaveScreenshot(*options.screenshot); !why.empty()) {
        std::cerr << "tovik: " << why << '\n';
        return 1;
    }
    std::cout << "wrote " << options.screenshot->string() << " after " << options.frames
              << " frames\n";
    return 0;
}

}  // namespace tovik
